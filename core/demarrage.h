// Start-up of the object store.
#pragma once

class liste;

// Steps 3 to 6 of the start-up order: the store's display settings, the
// empty symbol table and the shared empty string, the number constants, the
// predefined symbols; then installs the reader's error hooks. Runs once, in loading mode, before anything else uses
// the store.
void preparerMagasin();

// The permanent list (0 0) made with the number constants.
liste* listeZeroZero();
