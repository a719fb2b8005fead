// The program's log file "Log/log.txt": one dated line per event (start,
// files opened and saved, errors shown). It lives in the installation
// folder when that can be written, else in the user's data folder.
#pragma once

#include <string>

// Chooses the log file: "Log/log.txt" under `dossierAppli` when its "Log"
// folder exists or can be made and can be written, else under
// `dossierSecours` (the same test). Empty when neither works: the log is then
// off. Gives the path chosen (an engine path).
std::string choisirJournal(const std::string& dossierAppli, const std::string& dossierSecours);
// The log file in use (empty when off).
const std::string& cheminJournal();
// Appends "YYYY-MM-DD HH:MM:SS " + the line, CR LF; the file is opened and
// closed within the call. A failure to write is ignored: the log never
// stops the program.
void ecrireJournal(const std::string& ligne);
