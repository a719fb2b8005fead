// The JSON line by which the command-line tool describes an expression.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "alo.h"

// A further member of the line: its key and its value, already JSON.
using MembreJson = std::pair<std::string, std::string>;

// One JSON object on one line, ended by a line end: the expression's stored
// and display forms ("stored", "display"), its tree ("tree"), status, type
// and variables, then the further members in order.
std::string ligneExpression(Alo* e, const std::vector<MembreJson>& autres);
