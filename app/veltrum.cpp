// The command-line companion of the editor: starts the engines as the editor
// does, opens no window, and runs one command.
#include <cstdio>
#include <cstring>
#include <string>

#include "demarrage.h"

namespace {

const char* const usage =
    "usage: veltrum [--home DIR] COMMAND ARGS...\n"
    "\n"
    "commands:\n"
    "  help        this text\n"
    "  --version   the version of the program\n";

int erreurUsage(const std::string& message) {
  if (!message.empty()) std::fprintf(stderr, "veltrum: %s\n", message.c_str());
  std::fputs(usage, stderr);
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  int i = 1;
  std::string home;
  if (i < argc && std::strcmp(argv[i], "--home") == 0) {
    if (i + 1 >= argc) return erreurUsage("--home needs a folder");
    home = argv[i + 1];
    i += 2;
  }
  if (i >= argc) return erreurUsage("");
  std::string commande = argv[i];
  if (commande == "--version") {
    std::printf("veltrum %s\n", VELTRUM_VERSION);
    return 0;
  }
  if (commande == "help" || commande == "--help") {
    std::fputs(usage, stdout);
    return 0;
  }
  preparerMagasin();
  return erreurUsage("unknown command: " + commande);
}
