// The running processes of the user, by executable name, and ending one of them.
#pragma once

#include <string>
#include <vector>

namespace ondavia {

// What the program may do with other processes; tests use a stand-in.
class processus_systeme {
  public:
    virtual ~processus_systeme() = default;
    // The processes whose executable name, without its extension and ignoring case, is
    // `nom` ("EXCEL" finds "excel.exe", "soffice" finds "soffice.bin").
    virtual std::vector<int> cherche(const std::string& nom) = 0;
    // Asks process `pid` to end; true when the request was delivered.
    virtual bool termine(int pid) = 0;
};

// The processes of this system, read from /proc (Linux); elsewhere none are found.
class processus_du_systeme : public processus_systeme {
  public:
    std::vector<int> cherche(const std::string& nom) override;
    bool termine(int pid) override;
};

// The executable name of a command line's first word or of a process name, without its
// directory and extension, in lower case: "/usr/lib/libreoffice/program/soffice.bin" gives
// "soffice", "EXCEL.EXE" gives "excel".
std::string nom_executable(const std::string& commande);

} // namespace ondavia
