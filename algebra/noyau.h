// Start-up of the algebra kernel.
#pragma once

// The kernel's symbols, the value hierarchy, the built-in descriptors and
// constant expressions, and the hooks the store and the reader call
// (start-up step 8).
void preparerNoyau();
// Reads the operator table of the installation's algebra folder (step 10);
// a fault is fatal.
void chargerOperateurs();
