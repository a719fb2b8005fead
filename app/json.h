// Writing JSON values for the command-line tool: engine text
// (Windows-1252) becomes UTF-8 inside quoted, escaped strings.
#pragma once

#include <string>
#include <vector>

std::string chaineJson(const std::string& texteMoteur);
std::string tableauJson(const std::vector<std::string>& textesMoteur);
