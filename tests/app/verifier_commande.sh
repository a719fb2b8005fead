#!/usr/bin/env bash
# Runs one command of the command-line tool and checks its exit status and
# its standard output.
# usage: verifier_commande.sh STATUS OUTPUT PROGRAM ARGS...
set -u
statut_attendu=$1
sortie_attendue=$2
shift 2
sortie=$("$@" 2>/tmp/veltrum_erreur.$$)
statut=$?
erreurs=$(cat /tmp/veltrum_erreur.$$)
rm -f /tmp/veltrum_erreur.$$
if [ "$statut" != "$statut_attendu" ] || [ "$sortie" != "$sortie_attendue" ]; then
  echo "status $statut (expected $statut_attendu)"
  echo "output: $sortie"
  echo "expected: $sortie_attendue"
  echo "errors: $erreurs"
  exit 1
fi
