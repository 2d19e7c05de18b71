// Writes the benchmark's varied analyses to a data file, to time `ondavia-cli compute` on a
// whole file (read, pass, write):
//   bench_varied_waters_file OUTPUT.ond [N]   (N = 10500 by default)
#include "bench/varied_waters.hpp"
#include "io/data_file.hpp"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace ondavia;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage : %s SORTIE.ond [nombre d'analyses]\n", argv[0]);
        return 2;
    }
    const int n = argc == 3 ? std::atoi(argv[2]) : 10500;
    if (n < 1) {
        std::fprintf(stderr, "nombre d'analyses invalide : %s\n", argv[2]);
        return 2;
    }
    document_ondavia document;
    document.table = banc::table_variee(n);
    const statut s = sauve_fichier_donnees(argv[1], document);
    if (!s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    return 0;
}
