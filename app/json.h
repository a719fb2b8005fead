// Writing JSON values for the command-line tool: engine text inside quoted,
// escaped strings. The result is still engine text (Windows-1252); the
// output functions of sortie.h turn it into UTF-8.
#pragma once

#include <string>
#include <vector>

std::string chaineJson(const std::string& texteMoteur);
std::string tableauJson(const std::vector<std::string>& textesMoteur);
