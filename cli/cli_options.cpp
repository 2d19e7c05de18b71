// Parsing the command line of ondavia-cli into a command and its options.
#include "cli/cli_options.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace ondavia {

namespace {

// Both sets hold the same eleven names. A name that is only in `commandes_prevues` gets the "not
// yet available" message instead of "unknown".
const std::set<std::string> commandes_prevues = {"convert", "compute", "import", "classify", "draw",
                                                  "export",  "phreeqc", "stats",  "cluster",
                                                  "groups",   "bdh"};
const std::set<std::string> commandes_disponibles = {"classify", "cluster", "convert", "compute", "draw", "export",
                                                     "import",   "phreeqc", "stats",  "groups",  "bdh"};

// Position of `texte` in `noms`, or -1.
int rang(const std::vector<std::string>& noms, const std::string& texte) {
    for (std::size_t i = 0; i < noms.size(); ++i)
        if (noms[i] == texte) return static_cast<int>(i);
    return -1;
}

// The position of a name is the value stored in `valeurs`: "mg" gives 0, "mg+meq" gives 5, "mmol"
// gives 6.
const std::vector<std::string> noms_valeurs = {"mg", "meq", "gamma", "activity", "fc", "mg+meq", "mmol"};
// The position is the value stored in `index`; for example "nom+libellé" gives 2. The accentless
// spellings are mapped to these names where --index is read.
const std::vector<std::string> noms_index = {"nom", "nom+date", "nom+libellé", "nom+n", "n+nom", "n", "libellé"};

// Commas become dots, so "1,5" and "1.5" both read as 1.5. The whole text must be used: "12abc"
// and the empty text fail. A thousands comma changes the meaning, so "1,000" reads as 1. The
// number goes through a double, so it has only a double's precision.
bool lit_reel(const std::string& texte, long double& valeur) {
    std::string t = texte;
    for (char& c : t)
        if (c == ',') c = '.';
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    valeur = v;
    return true;
}

} // namespace

std::string texte_usage() {
    return "usage :\n"
           "  ondavia-cli convert INPUT -o OUTPUT      lit et réécrit, sans calcul\n"
           "  ondavia-cli compute INPUT [-o OUTPUT] [--approximation 0..4] [--sans-h]\n"
           "              [--table-temperature T] [--tds-sans-sio2]\n"
           "  ondavia-cli export INPUT -o TABLE.txt [--what 0..6]\n"
           "              [--values mg|meq|gamma|activity|fc|mg+meq|mmol] [--columns LIST.dls]\n"
           "              [--no-heading] [--r a|b|c] [--index nom|nom+date|nom+libellé|nom+n|n+nom|n|libellé]\n"
           "              (--what 0 et 1 prennent comme sélection les colonnes cochées de --columns,\n"
           "              sinon tout le tableau ; par défaut 3, ou 4 avec --columns ; sans --r,\n"
           "              fichier pour les tableurs)\n"
           "  ondavia-cli import FILE -o OUTPUT.ond [--sheet N|NAME] [--unit mg|meq|mmol]\n"
           "              [--filter TEXT] [--from N] [--to N] [--append EXISTING.ond]\n"
           "              (FILE : .txt, .csv, .xlsx, .ods, .xls ou .prn ; l'import est suivi du calcul)\n"
           "              fichiers PRN : [--dilution-separator TEXT] [--global-dilution N]\n"
           "              [--with-standards] [--calcul 0|1|2] [--absorbance] [--dilutions-at-end]\n"
           "  ondavia-cli classify --zones FILE.ternaire.txt INPUT -o OUTPUT.ond\n"
           "              (après le calcul, chaque analyse reçoit dans Groupe le groupe de la zone\n"
           "              du diagramme ternaire où tombe son point ; 30 hors des zones)\n"
           "  ondavia-cli groups INPUT --from-clusters acp_res_clusters.txt [--keep-old-groups]\n"
           "              [--index nom|nom+date|nom+libellé|nom+n|n+nom|n|libellé] -o OUTPUT.ond\n"
           "              (les clusters calculés par R, reliés aux analyses par l'index unique de\n"
           "              l'export --r a, deviennent les groupes ; --keep-old-groups garde les\n"
           "              anciens groupes dans Libellé)\n"
           "  ondavia-cli bdh INPUT --workbook W --prefix P --out DIR [--force]\n"
           "              (les trois fichiers CSV de BDH+ d'après le classeur de formatage W (.xlsx,\n"
           "              .ods, .xls) ; site et adresses de oreHplus.ini du répertoire du programme ;\n"
           "              --force remplace des fichiers existants)\n"
           "  ondavia-cli draw KEY INPUT -o IMAGE [--size PERCENT] [--view global|cations|anions|ternaire]\n"
           "              [--zones FILE.ternaire.txt] [--mode couleur|nb|gris] [--set RÉGLAGE=VALEUR ...]\n"
           "              (KEY : Piper, Schoeller, Stiff, Stadler (Stabler), XY ; IMAGE en .emf, .wmf, .bmp, .jpg,\n"
           "              .png, .svg, .pdf, ou .json pour les appels de dessin ; --view et --zones pour\n"
           "              Piper ; --set nomme les cases de la fenêtre, par exemple --set \"sans NO3-=1\"\n"
           "              --set \"Cercles : D,A=1\" --set \"échelle bas=0,01\" --set \"Max (meq)=4\")\n"
           "  ondavia-cli draw XY INPUT -o IMAGE [--x COLONNE] [--y COLONNE] [--set RÉGLAGE=VALEUR ...]\n"
           "              (les sections XY du fichier de données, les colonnes choisies par --x et --y ;\n"
           "              par exemple --set \"Log. X=1\" --set \"unités=mg/L\" --set \"Zoom tout=1\")\n"
           "  ondavia-cli draw pH -o IMAGE [--size PERCENT] [--set RÉGLAGE=VALEUR ...]   (sans fichier d'entrée)\n"
           "  ondavia-cli draw Riverside INPUT -o IMAGE [--mode couleur|nb|gris] [--set RÉGLAGE=VALEUR ...]\n"
           "              (par exemple --set \"diagramme=Wilcox log\" --set \"[meq/L]=SAR\" --set \"conductivité=calculée\")\n"
           "  ondavia-cli draw Korj INPUT -o IMAGE [--minerals kor.txt] [--set RÉGLAGE=VALEUR ...]\n"
           "              (par exemple --set \"Température=150 °C\" --set \"Z=Log Ca++/H+²\" --set \"valeur Z=8\")\n"
           "  ondavia-cli draw Stiff INPUT --each -o DOSSIER [--format svg|png|pdf|emf|wmf]\n"
           "              (un polygone par image, fond transparent, à l'échelle commune « Max (meq) »)\n"
           "  ondavia-cli stats INPUT --correlation [--r2] [--group G] [--balance-max B] [--coef-min C]\n"
           "              [--triangular] -o OUT.txt      (matrice des analyses cochées dans Stat)\n"
           "  ondavia-cli stats INPUT --groups|--all --columns LIST.dls [--minmax] [--digits P]\n"
           "              [--decimals D] [--full] -o extrait.txt   (moyenne-écart type par défaut)\n"
           "  ondavia-cli stats INPUT --extract COLUMN [--values mg|meq|gamma|activity|fc|mg+meq|mmol]\n"
           "              [--digits P] [--decimals D] [--full] -o extrait2.txt   (une colonne par groupe légendé)\n"
           "  ondavia-cli cluster INPUT --columns LIST.dls --threshold PCT [--no-normalisation]\n"
           "              [--log FILE] [--image DENDRO.(png|svg|pdf|emf|json)] -o OUTPUT.ond\n"
           "              (classification hiérarchique ; les classes vont dans Groupe, légendes gr1, gr2, ...)\n"
           "  ondavia-cli phreeqc INPUT -o in.pqi [--run] [--database FILE] [--all] [--phreeqc PROGRAMME]\n"
           "              [--table OUTPUT.ond|.txt]\n"
           "              (les analyses dont la cellule Phreeq n'est pas vide, toutes avec --all ; --run lance\n"
           "              PHREEQC et écrit out.pqo, resume.pq et indices.txt à côté de in.pqi ; --table\n"
           "              enregistre le tableau avec les colonnes « SI minéral » ; code 1 quand une\n"
           "              solution a échoué)\n"
           "  options communes : --decimal . | , ; --lang fr|en|de|es (langue des messages, par défaut\n"
           "              celle du fichier de réglages) ; pour un INPUT classeur ou texte :\n"
           "              --sheet N|NAME et --unit mg|meq|mmol\n"
           "  OUTPUT en .ond : fichier de données ; en .txt ou .tsv : tableau séparé par des\n"
           "  tabulations ; sans -o, compute écrit le tableau sur la sortie standard.\n";
}

// The first argument is the command. The other arguments are read left to right; each option is
// matched only for the commands that take it. The first error ends parsing with its message. After
// the loop, checks that involve several options run in a fixed order, so only the first problem
// found is reported.
resultat<options_cli> analyse_ligne_commande(const std::vector<std::string>& arguments) {
    using R = resultat<options_cli>;
    options_cli o;
    if (arguments.empty()) return R::echec("commande manquante");
    o.commande = arguments[0];
    if (!commandes_prevues.count(o.commande)) return R::echec("commande inconnue : " + o.commande);
    if (!commandes_disponibles.count(o.commande))
        return R::echec("la commande " + o.commande + " n'est pas encore disponible dans cette version");
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Takes the next argument as the value and moves `i` past it, so that value is never read
        // as an option or file. Returns false at the end of the list. The value may itself start
        // with '-': "-o --lang" names a file "--lang".
        const auto valeur = [&](std::string& v) {
            if (i + 1 >= arguments.size()) return false;
            v = arguments[++i];
            return true;
        };
        // `v` stays empty for options that take no value; --correlation, --groups and --all rely
        // on this.
        std::string v;
        if (a == "-o") {
            if (!valeur(v) || v.empty()) return R::echec("-o demande un nom de fichier");
            o.sortie = v;
        } else if (a == "--decimal") {
            if (!valeur(v) || (v != "." && v != ",")) return R::echec("--decimal demande . ou ,");
            o.decimale = v[0];
        } else if (a == "--lang") {
            if (!valeur(v) || (v != "fr" && v != "en" && v != "de" && v != "es"))
                return R::echec("--lang demande fr, en, de ou es");
            o.langue = v;
        } else if (a == "--approximation" && o.commande == "compute") {
            // Exactly one character, '0' to '4', so "04" and "-1" are refused.
            if (!valeur(v) || v.size() != 1 || v[0] < '0' || v[0] > '4')
                return R::echec("--approximation demande un nombre de 0 à 4");
            o.approximation = v[0] - '0';
        } else if (a == "--sans-h" && o.commande == "compute") {
            o.sans_h = true;
        } else if (a == "--table-temperature" && o.commande == "compute") {
            long double t = 0;
            // The temperature must read as a number from -5 to 350 °C inclusive.
            if (!valeur(v) || !lit_reel(v, t) || t < -5 || t > 350)
                return R::echec("--table-temperature demande une température en °C (de -5 à 350)");
            o.temperature_table = t;
        } else if (a == "--tds-sans-sio2" && o.commande == "compute") {
            o.tds_sans_sio2 = true;
        } else if (a == "--what" && o.commande == "export") {
            if (!valeur(v) || v.size() != 1 || v[0] < '0' || v[0] > '6') return R::echec("--what demande un nombre de 0 à 6");
            o.quoi = v[0] - '0';
        } else if ((a == "--correlation" || a == "--groups" || a == "--all" || a == "--extract") &&
                   o.commande == "stats") {
            // Only one of the four tables may be chosen. Repeating the same option also fails,
            // because the first one already set `stats`.
            if (o.stats != options_cli::tableau_stats::aucun)
                return R::echec("stats demande un seul de --correlation, --groups, --all, --extract");
            if (a == "--extract" && (!valeur(v) || v.empty())) return R::echec("--extract demande un nom de colonne");
            o.stats = a == "--correlation" ? options_cli::tableau_stats::correlation
                      : a == "--groups"    ? options_cli::tableau_stats::groupes
                      : a == "--all"       ? options_cli::tableau_stats::toutes
                                           : options_cli::tableau_stats::extraction;
            // This stores the column name for --extract and an empty text for the other three
            // tables.
            o.colonne_extraite = v;
        } else if (a == "--r2" && o.commande == "stats") {
            o.r2 = true;
        } else if (a == "--group" && o.commande == "stats") {
            if (!valeur(v) || v.empty()) return R::echec("--group demande un groupe");
            o.groupe = v;
        } else if ((a == "--balance-max" || a == "--coef-min" || a == "--threshold") &&
                   (o.commande == "stats" || o.commande == "cluster") && (a == "--threshold") == (o.commande == "cluster")) {
            long double x = 0;
            if (!valeur(v) || !lit_reel(v, x) || x < 0) return R::echec(a + " demande un nombre positif ou nul");
            (a == "--balance-max" ? o.balance_maxi : a == "--coef-min" ? o.coef_minimum : o.seuil) = x;
        } else if (a == "--triangular" && o.commande == "stats") {
            o.triangulaire = true;
        } else if (a == "--minmax" && o.commande == "stats") {
            o.mini_maxi = true;
        } else if (a == "--full" && o.commande == "stats") {
            o.sans_precision = true;
        } else if ((a == "--digits" || a == "--decimals") && o.commande == "stats") {
            // One or two digits and nothing else, so std::stoi always succeeds and the value is 0
            // to 99. A zero --digits is refused later; a zero --decimals is kept.
            if (!valeur(v) || v.empty() || v.size() > 2 || v.find_first_not_of("0123456789") != std::string::npos)
                return R::echec(a + " demande un nombre entier de 0 à 99");
            (a == "--digits" ? o.chiffres : o.decimales_stats) = std::stoi(v);
        } else if (a == "--no-normalisation" && o.commande == "cluster") {
            o.sans_normalisation = true;
        } else if ((a == "--log" || a == "--image") && o.commande == "cluster") {
            if (!valeur(v) || v.empty()) return R::echec(a + " demande un nom de fichier");
            (a == "--log" ? o.journal : o.image) = v;
        } else if (a == "--values" && (o.commande == "export" || o.commande == "stats")) {
            if (!valeur(v) || rang(noms_valeurs, v) < 0)
                return R::echec("--values demande mg, meq, gamma, activity, fc, mg+meq ou mmol");
            o.valeurs = rang(noms_valeurs, v);
        } else if (a == "--columns" && (o.commande == "export" || o.commande == "stats" || o.commande == "cluster")) {
            if (!valeur(v) || v.empty()) return R::echec("--columns demande un fichier de liste .dls");
            o.colonnes = v;
        } else if (a == "--no-heading" && o.commande == "export") {
            o.sans_intitule = true;
        } else if (a == "--r" && o.commande == "export") {
            if (!valeur(v) || v.size() != 1 || v[0] < 'a' || v[0] > 'c') return R::echec("--r demande a, b ou c");
            o.format_r = v[0] - 'a';
        } else if (a == "--from-clusters" && o.commande == "groups") {
            if (!valeur(v) || v.empty()) return R::echec("--from-clusters demande le fichier acp_res_clusters.txt");
            o.clusters = v;
        } else if (a == "--keep-old-groups" && o.commande == "groups") {
            o.anciens_groupes = true;
        } else if ((a == "--workbook" || a == "--prefix" || a == "--out") && o.commande == "bdh") {
            if (!valeur(v) || v.empty()) return R::echec(a + " demande une valeur");
            (a == "--workbook" ? o.classeur_bdh : a == "--prefix" ? o.prefixe_bdh : o.repertoire_bdh) = v;
        } else if (a == "--force" && o.commande == "bdh") {
            o.forcer = true;
        } else if (a == "--index" && (o.commande == "export" || o.commande == "groups")) {
            // `v` is reset before reading. An empty value is accepted here, then refused by the
            // name check below.
            if (v = {}; !valeur(v)) return R::echec("--index demande un index");
            std::string t = v;
            // The spellings without the accent map to the accented names.
            if (t == "nom+libelle") t = "nom+libellé";
            if (t == "libelle") t = "libellé";
            if (rang(noms_index, t) < 0)
                return R::echec("--index demande nom, nom+date, nom+libellé, nom+n, n+nom, n ou libellé");
            o.index = rang(noms_index, t);
        } else if (a == "--sheet") {
            if (!valeur(v) || v.empty()) return R::echec("--sheet demande un numéro ou un nom de feuille");
            o.feuille = v;
        } else if (a == "--unit") {
            const std::vector<std::string> unites = {"mg", "meq", "mmol"};
            if (!valeur(v) || rang(unites, v) < 0) return R::echec("--unit demande mg, meq ou mmol");
            o.unite = rang(unites, v);
        } else if (a == "--filter" && o.commande == "import") {
            if (!valeur(v)) return R::echec("--filter demande un texte");
            o.filtre = v;
        } else if ((a == "--from" || a == "--to") && o.commande == "import") {
            long double n = 0;
            // The value must be a whole number of at least 1, which the round trip through long
            // checks; "2.5" fails. The text itself is stored, not the number read, so "3,0" is
            // kept as given.
            if (!valeur(v) || !lit_reel(v, n) || n < 1 || n != static_cast<long double>(static_cast<long>(n)))
                return R::echec(a + " demande un numéro d'analyse (1, 2, ...)");
            (a == "--from" ? o.du : o.au) = v;
        } else if (a == "--dilution-separator") {
            if (!valeur(v)) return R::echec("--dilution-separator demande un texte");
            o.separateur_dilution = v;
        } else if (a == "--global-dilution") {
            // Digits only: no sign, no separator, and not empty.
            if (!valeur(v) || v.empty() || v.find_first_not_of("0123456789") != std::string::npos)
                return R::echec("--global-dilution demande un nombre entier");
            o.dilution_globale = v;
        } else if (a == "--with-standards") {
            o.avec_etalons = true;
        } else if (a == "--calcul") {
            if (!valeur(v) || v.size() != 1 || v[0] < '0' || v[0] > '2') return R::echec("--calcul demande 0, 1 ou 2");
            o.calcul_prn = v[0] - '0';
        } else if (a == "--absorbance") {
            o.absorbance = true;
        } else if (a == "--dilutions-at-end") {
            o.dilutions_en_fin = true;
        } else if (a == "--zones" && o.commande == "classify") {
            if (!valeur(v) || v.empty()) return R::echec("--zones demande un fichier de zones .ternaire.txt");
            o.zones = v;
        } else if (a == "--size" && o.commande == "draw") {
            long double n = 0;
            // The value must be a whole number from 1 to 1000; the cast to int and back refuses
            // fractions.
            if (!valeur(v) || !lit_reel(v, n) || n < 1 || n > 1000 || n != static_cast<long double>(static_cast<int>(n)))
                return R::echec("--size demande un pourcentage entier (10 à 200)");
            o.taille = static_cast<int>(n);
        } else if (a == "--view" && o.commande == "draw") {
            if (!valeur(v) || v.empty()) return R::echec("--view demande global, cations, anions ou ternaire");
            o.vue = v;
        } else if (a == "--mode" && o.commande == "draw") {
            if (!valeur(v) || v.empty()) return R::echec("--mode demande couleur, nb ou gris");
            o.mode = v;
        } else if (a == "--set" && o.commande == "draw") {
            // Each --set must contain '='. Repeated settings are kept in the order given.
            if (!valeur(v) || v.find('=') == std::string::npos) return R::echec("--set demande RÉGLAGE=VALEUR");
            o.reglages.push_back(v);
        } else if ((a == "--x" || a == "--y") && o.commande == "draw") {
            if (!valeur(v) || v.empty()) return R::echec(a + " demande le nom d'une colonne");
            (a == "--x" ? o.colonne_x : o.colonne_y) = v;
        } else if (a == "--each" && o.commande == "draw") {
            o.chaque = true;
        } else if (a == "--format" && o.commande == "draw") {
            if (!valeur(v) || (v != "svg" && v != "png" && v != "pdf" && v != "emf" && v != "wmf"))
                return R::echec("--format demande svg, png, pdf, emf ou wmf");
            o.format_images = v;
        } else if (a == "--minerals" && o.commande == "draw") {
            if (!valeur(v) || v.empty()) return R::echec("--minerals demande un fichier de minéraux kor*.txt");
            o.mineraux = v;
        } else if (a == "--zones" && o.commande == "draw") {
            if (!valeur(v) || v.empty()) return R::echec("--zones demande un fichier de zones .ternaire.txt");
            o.zones = v;
        } else if (a == "--run" && o.commande == "phreeqc") {
            o.lancer = true;
        } else if (a == "--all" && o.commande == "phreeqc") {
            o.toutes = true;
        } else if (a == "--database" && o.commande == "phreeqc") {
            if (!valeur(v) || v.empty()) return R::echec("--database demande une base de données (wateq4f.dat, ...)");
            o.base = v;
        } else if (a == "--phreeqc" && o.commande == "phreeqc") {
            if (!valeur(v) || v.empty()) return R::echec("--phreeqc demande le programme PHREEQC");
            o.phreeqc = v;
        } else if (a == "--table" && o.commande == "phreeqc") {
            if (!valeur(v) || v.empty()) return R::echec("--table demande un fichier .ond, .txt ou .tsv");
            o.table = v;
        } else if (a == "--append" && o.commande == "import") {
            if (!valeur(v) || v.empty()) return R::echec("--append demande un fichier de données .ond");
            o.ajout = v;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return R::echec("option inconnue pour " + o.commande + " : " + a);
        } else if (o.commande == "draw" && o.cle.empty()) {
            o.cle = a;
        } else if (o.entree.empty()) {
            o.entree = a;
        } else {
            return R::echec("argument en trop : " + a);
        }
    }
    if (o.commande == "draw" && o.cle.empty()) return R::echec("draw demande une clé (Piper, ...)");
    // The titration simulation (draw pH) reads no input file.
    const bool titrage = o.cle.size() == 2 && std::tolower(static_cast<unsigned char>(o.cle[0])) == 'p' &&
                         std::tolower(static_cast<unsigned char>(o.cle[1])) == 'h';
    // The titration needs no input, so a fixed name fills the input to pass the check below.
    if (o.entree.empty() && o.commande == "draw" && titrage) o.entree = "z_exe.ond";
    if (o.entree.empty()) return R::echec("fichier d'entrée manquant");
    if (o.commande == "draw" && !o.sortie) return R::echec("draw demande -o IMAGE (-o DOSSIER avec --each)");
    if (o.format_images && !o.chaque) return R::echec("--format ne sert qu'avec --each");
    if (o.commande == "convert" && !o.sortie) return R::echec("convert demande -o OUTPUT");
    if (o.commande == "import" && !o.sortie) return R::echec("import demande -o OUTPUT.ond");
    if (o.commande == "classify" && !o.zones) return R::echec("classify demande --zones FILE.ternaire.txt");
    if (o.commande == "classify" && !o.sortie) return R::echec("classify demande -o OUTPUT.ond");
    if (o.ajout) {
        // If there is no dot, the min gives the length, so the extension is empty and --append is
        // refused.
        std::string ext = o.entree.substr(std::min(o.entree.size(), o.entree.find_last_of('.')));
        for (char& c : ext)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (ext != ".XLSX" && ext != ".XLSM" && ext != ".XLS" && ext != ".ODS")
            return R::echec("--append ajoute la feuille d'un classeur (.xlsx, .ods, .xls) à un fichier de données");
    }
    if (o.commande == "phreeqc" && !o.sortie) return R::echec("phreeqc demande -o in.pqi");
    // --table only makes sense with --run, and its extension is compared in lower case.
    if (o.table && !o.lancer) return R::echec("--table ne sert qu'avec --run");
    if (o.table) {
        std::string ext = o.table->substr(std::min(o.table->size(), o.table->find_last_of('.')));
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".ond" && ext != ".txt" && ext != ".tsv") return R::echec("--table demande un fichier .ond, .txt ou .tsv");
    }
    if (o.commande == "export" && !o.sortie) return R::echec("export demande -o TABLE.txt");
    if (o.commande == "stats") {
        using T = options_cli::tableau_stats;
        if (o.stats == T::aucun) return R::echec("stats demande --correlation, --groups, --all ou --extract COLUMN");
        if (!o.sortie) return R::echec("stats demande -o OUT.txt");
        // --groups and --all need the column list; --extract names its own column instead.
        if ((o.stats == T::groupes || o.stats == T::toutes) && !o.colonnes)
            return R::echec("--groups et --all demandent --columns LIST.dls (les colonnes cochées)");
        const bool correlation = o.stats == T::correlation;
        // Options that belong to the correlation matrix are refused with the other tables, and the
        // reverse. --values is refused with every table except --extract.
        if (!correlation && (o.r2 || o.groupe || o.balance_maxi || o.coef_minimum || o.triangulaire))
            return R::echec("--r2, --group, --balance-max, --coef-min et --triangular ne servent qu'avec --correlation");
        if (correlation && (o.colonnes || o.mini_maxi || o.sans_precision || o.chiffres || o.decimales_stats || o.valeurs))
            return R::echec("--correlation ne prend ni --columns, ni --minmax, --full, --digits, --decimals, --values");
        if (o.stats == T::extraction && (o.colonnes || o.mini_maxi))
            return R::echec("--extract ne prend ni --columns ni --minmax");
        if (o.stats != T::extraction && o.valeurs) return R::echec("--values ne sert qu'avec --extract");
        // Zero digits is refused, even though the parsing above accepted it.
        if (o.chiffres && *o.chiffres < 1) return R::echec("--digits demande au moins 1 chiffre");
    }
    if (o.commande == "cluster") {
        if (!o.colonnes) return R::echec("cluster demande --columns LIST.dls (les paramètres cochés)");
        if (!o.seuil) return R::echec("cluster demande --threshold PCT (pourcentage de la hauteur de l'arbre)");
        if (!o.sortie) return R::echec("cluster demande -o OUTPUT.ond");
    }
    // --what 4 cannot run without the checked columns.
    if (o.commande == "export" && o.quoi == 4 && !o.colonnes)
        return R::echec("--what 4 demande --columns LIST.dls (les colonnes cochées)");
    // --index is kept only when `format_r` compares equal to 0, which is the value that --r a
    // stores.
    if (o.commande == "export" && o.index && o.format_r != 0) return R::echec("--index ne sert qu'avec --r a");
    if (o.commande == "groups" && !o.clusters) return R::echec("groups demande --from-clusters acp_res_clusters.txt");
    if (o.commande == "bdh" && (!o.classeur_bdh || !o.prefixe_bdh || !o.repertoire_bdh))
        return R::echec("bdh demande --workbook W --prefix P --out DIR");
    if (o.commande == "groups" && !o.sortie) return R::echec("groups demande -o OUTPUT.ond");
    // Every check has passed; the options convert to a successful result.
    return o;
}

} // namespace ondavia
