// The exchange switches: while a file is read (or written) through the
// object text syntax, operators are read (or written) with their exchange
// texts and expressions are written between "<<" and ">>".
#pragma once

struct ModeEchange {
  bool lecture = false;  // on while the reader has a file open, while text is pasted into the problem list and while a knowledge base compiles its rules
  bool ecriture = false; // on while values are written out for a file
};
extern ModeEchange modeEchange;
