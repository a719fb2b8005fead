// What the command-line tool prints: engine text (Windows-1252, "\r" or
// CR LF between lines) goes out as UTF-8 with "\n" line ends.
#pragma once

#include <string>

void ecrireSortie(const std::string& texte);
// On standard error, followed by a line end.
void ecrireErreur(const std::string& texte);
// A bad usage: the message on standard error; gives the usage status (the
// caller then prints the usage text).
int signalerUsage(const std::string& message);
// Shows every dialog of the engines as its message on standard error and
// answers with the default button; installed for the life of the tool.
void installerDialoguesConsole();
