// Writing JSON values for the command-line tool: quoted, escaped strings of
// engine text (Windows-1252, converted to UTF-8 when the line is written).
#pragma once

#include <string>
#include <vector>

std::string chaineJson(const std::string& texteMoteur);
std::string tableauJson(const std::vector<std::string>& textesMoteur);
