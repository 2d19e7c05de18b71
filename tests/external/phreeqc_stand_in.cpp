// A stand-in for PHREEQC in the tests: `phreeqc_stand_in INPUT OUTPUT DATABASE` writes an
// output laid out as PHREEQC's (input echo, one "Initial solution" block per SOLUTION with its
// composition, species and saturation indices, UTF-8 text), so that the batch run can be
// tested without PHREEQC. The descriptions steer it:
//   "diverge"  the solution fails to converge: WARNING and ERROR lines, a block of nonsense
//              values, the convergence ERROR, "Stopping." and exit status 1 (later solutions
//              are never computed, as PHREEQC does);
//   "refuse"   an input error: ERROR lines before any solution, exit status 1;
//   "absente"  the solution is left out of the output (exit status 0);
//   "statut"   every solution is written, and the exit status is 3.
// Calcite's index is pH - 7, Gypsum's is -1 - number / 100. Each call appends its
// arguments and working folder to "appels.txt" in the working folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct bloc {
    int numero = 0;
    std::string description;
    double ph = 7;
};

std::vector<bloc> lit_blocs(const std::string& chemin) {
    std::ifstream in(chemin);
    std::vector<bloc> blocs;
    for (std::string ligne; std::getline(in, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        std::istringstream mots(ligne);
        std::string mot;
        mots >> mot;
        if (mot == "SOLUTION") {
            bloc b;
            mots >> b.numero;
            std::getline(mots, b.description);
            b.description.erase(0, b.description.find_first_not_of(' '));
            blocs.push_back(b);
        } else if (mot == "pH" && !blocs.empty()) {
            mots >> blocs.back().ph;
        }
    }
    return blocs;
}

void indices(std::ostream& out, double calcite, double gypse) {
    char l[200];
    out << "------------------------------Saturation indices-------------------------------\n\n";
    out << "  Phase               SI** log IAP   log K(298 K,   1 atm)\n\n";
    std::snprintf(l, sizeof l, "  Calcite        %8.2f     -8.28   -8.41  CaCO3\n", calcite);
    out << l;
    out << "  CO2(g)           -1.97     -3.23   -1.26  CO2\n";
    std::snprintf(l, sizeof l, "  Gypsum         %8.2f     -7.01   -4.59  CaSO4:2H2O\n", gypse);
    out << l;
    out << "  Sepiolite        -6.56      9.63   16.19  Mg2Si3O7.5OH:3H2O\n";
    out << "  Sepiolite(d)     -9.03      9.63   18.66  Mg2Si3O7.5OH:3H2O\n\n";
    out << "**For a gas, SI = log10(fugacity). Fugacity = pressure * phi / 1 atm.\n";
    out << "  For ideal gases, phi = 1.\n\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    {
        std::ofstream appels("appels.txt", std::ios::app);
        appels << argv[1] << "\t" << argv[2] << "\t" << argv[3] << "\t"
               << std::filesystem::current_path().string() << "\n";
    }
    const auto blocs = lit_blocs(argv[1]);
    std::ofstream out(argv[2], std::ios::binary);
    out << "   Input file: " << argv[1] << "\n  Output file: " << argv[2]
        << "\nDatabase file: " << argv[3] << "\n\n";
    out << "------------------------------------\nReading input data for simulation 1.\n"
           "------------------------------------\n\n";
    {
        std::ifstream in(argv[1]);
        for (std::string ligne; std::getline(in, ligne);) {
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            out << "\t" << ligne << "\n";
        }
    }
    for (const auto& b : blocs)
        if (b.description.find("refuse") != std::string::npos) {
            out << "ERROR: Concentration data error for ca in solution input.\n";
            out << "ERROR: Calculations terminating due to input errors.\nStopping.\n";
            return 1;
        }
    out << "-------------------------------------------\nBeginning of initial solution "
           "calculations.\n"
           "-------------------------------------------\n\n";
    for (const auto& b : blocs) {
        if (b.description.find("absente") != std::string::npos) continue;
        out << "Initial solution " << b.numero << ".\t" << b.description << "\n\n";
        const bool diverge = b.description.find("diverge") != std::string::npos;
        if (diverge) {
            out << "WARNING: Maximum iterations exceeded, 100\n\n";
            out << "ERROR:           Alkalinity has not converged. Total: 7.704110e-04\n\n";
        }
        out << "-----------------------------Solution "
               "composition------------------------------\n\n";
        out << "\tElements           Molality       Moles\n\n\tCa                2.446e-03   "
               "2.446e-03\n\n";
        out << "----------------------------Description of "
               "solution----------------------------\n\n";
        out << "                         Temperature (°C)  =   9.50\n\n";
        out << "----------------------------Distribution of "
               "species----------------------------\n\n";
        out << "   Species          Molality    Activity  Molality  Activity     Gamma   "
               "cm³/mol\n\n";
        out << "   Calcite         6.871e-08   6.263e-08    -7.163    -7.203    -0.040     (0)  "
               "\n\n";
        if (diverge) {
            indices(out, -248.32, -3.47);
            out << "ERROR: Model failed to converge for initial solution  " << b.numero
                << ".\nStopping.\n";
            return 1;
        }
        indices(out, b.ph - 7, -1 - b.numero / 100.0);
    }
    out << "------------------\nEnd of simulation.\n------------------\n\n";
    out << "----------------------------------\nEnd of Run after 0.03 "
           "Seconds.\n----------------------------------\n\n";
    for (const auto& b : blocs)
        if (b.description.find("statut") != std::string::npos) return 3;
    return 0;
}
