// The language files shipped in data/: the four standard files load, hold the same numbers
// in order without gaps, give a real text to every number the program uses, and are plain
// Windows-1252 lines with CR LF ends.
#include "core/questions.hpp"
#include "io/language_files.hpp"
#include "io/message_catalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace ondavia {
namespace {

// The tests read the files straight from the data folder of the source tree named by
// ONDAVIA_SOURCE_DIR, so they check the files as they sit beside the code.
const std::filesystem::path dossier_donnees = std::filesystem::path(ONDAVIA_SOURCE_DIR) / "data";

// Every test walks these four files in this order; the French file is also loaded alone to set the
// reference size that the other three must match.
const char* const langues_standard[] = {langue_francais, langue_anglais, langue_allemand, langue_espagnol};

// The numbers that the program uses (docs/language-numbers.md); written by
// scripts/language_files/make_language_files.py.
const int numeros_utilises[] = {
    // numbers: begin
    2, 9, 17, 23, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108,
    109, 111, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
    130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145,
    146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161,
    162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177,
    178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193,
    194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209,
    210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225,
    226, 227, 228, 229, 235, 237, 241, 286, 287, 290, 291, 292, 293, 294, 295, 296,
    297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312,
    313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328,
    329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344,
    345, 346, 347, 348, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365,
    366, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381,
    382, 383, 384, 385, 386, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396, 397,
    398, 399, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413,
    414, 415, 416, 417, 418, 419, 420, 421, 422, 428, 429, 430, 431, 432, 433, 434,
    435, 436, 437, 438, 439, 440, 441, 442, 443, 444, 445, 446, 447, 448, 449, 450,
    451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464, 465, 466,
    467, 468, 469, 470, 471, 472, 473, 474, 475, 476, 477, 478, 479, 480, 481, 482,
    483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497, 498,
    499, 500, 501, 502, 503, 504, 505, 513, 514, 515, 524, 525, 526, 527, 549, 550,
    551, 552, 553, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 565, 566,
    567, 568, 569, 570, 571, 572, 573, 574, 575, 576, 577, 578, 579, 580, 581, 582,
    583, 584, 585, 587, 588, 589, 590, 591, 592, 638, 639, 640, 641, 642, 643, 647,
    655, 656, 657, 658, 659, 660, 661, 662, 663, 664, 665, 666, 667, 668, 669, 670,
    671, 672, 673, 682, 684, 688, 689, 717, 721, 728, 729, 730, 731, 732, 741, 745,
    746, 747, 750, 752, 777, 778, 813, 816, 819, 825, 835, 836, 837, 838, 840, 841,
    842, 843, 844, 845, 846, 847, 851, 852, 853, 854, 855, 858, 859, 860, 864, 865,
    866, 867, 871, 891, 892, 893, 897, 898, 899, 900, 901, 902, 903, 904, 905, 906,
    907, 908, 909, 910, 911, 912, 913, 914, 915, 916, 917, 918, 919, 920, 921, 922,
    923, 924, 925, 926, 927, 928, 929, 930, 931, 932, 933, 936, 937, 947, 948, 949,
    950, 966, 967, 968, 969, 970, 971, 972, 973, 974, 975, 976, 978, 979, 980, 981,
    982, 983, 984, 985, 986, 987, 988, 989, 990, 991, 992, 993, 994, 995, 996, 997,
    998, 999, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013,
    1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1026, 1027, 1036, 1037, 1038, 1039,
    1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1067, 1068, 1069,
    1070, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1107,
    1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124,
    1125, 1126, 1127, 1128, 1129, 1140, 1141, 1142, 1143, 1144, 1145, 1146, 1147, 1148, 1200, 1201,
    1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214, 1215, 1216, 1217,
    1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1229, 1230, 1231, 1232, 1233,
    1234, 1240, 1241, 1242, 1243, 1244, 1245, 1246, 1261, 1262, 1263, 1264, 1265, 1266, 1267, 1268,
    1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284,
    1285, 1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1300, 1301,
    1302, 1303, 1304, 1305, 1306, 1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1316, 1317,
    1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329, 1330, 1331, 1332, 1333,
    1334, 1335, 1337, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350, 1351, 1352,
    1353, 1354, 1355, 1356, 1358, 1360, 1361, 1363, 1365, 1366, 1380, 1381, 1382, 1400, 1401, 1402,
    1403, 1404, 1405, 1406, 1407, 1408, 1409, 1410, 1411, 1450, 1451, 1452, 1453, 1454, 1455, 1456,
    1457, 1458, 1459, 1460, 1461, 1462, 1463, 1500, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508,
    1509, 1510, 1511, 1512, 1513, 1514, 1515, 1516, 1517, 1518, 1519, 1520, 1521, 1522, 1523, 1524,
    1525, 1526, 1527, 1528, 1529, 1530, 1550, 1551, 1552, 1553, 1554, 1555, 1556, 1557, 1558, 1559,
    1560, 1561, 1562, 1563, 1564, 1565, 1566, 1567, 1568, 1569, 1570, 1571, 1572, 1573, 1574, 1575,
    1576, 1577, 1578, 1579, 1580, 1581, 1582, 1583, 1584, 1585, 1586, 1587, 1588, 1589, 1590, 1591,
    1592, 1593, 1594, 1595, 1596, 1597, 1598, 1599, 1600, 1601, 1602, 1603, 1604, 1605, 1606, 1607,
    1608, 1609, 1610, 1611, 1612, 1613, 1614, 1615, 1616, 1617, 1618, 1619, 1620, 1621, 1622, 1623,
    1624, 1625, 1626, 1627, 1628, 1629, 1630, 1631, 1632, 1633, 1634, 1635, 1636, 1637, 1638, 1639,
    1640, 1641, 1642, 1643, 1644, 1645, 1646, 1647, 1648, 1649, 1650, 1651, 1652, 1653, 1654, 1655,
    1656, 1657, 1658, 1659, 1660, 1661, 1662, 1663, 1664, 1665, 1666, 1667, 1668, 1669, 1670, 1671,
    1672, 1673, 1674, 1675, 1676, 1677, 1678, 1679, 1680, 1681, 1682, 1683, 1684, 1685, 1686, 1687,
    1688, 1689, 1690, 1691, 1692, 1693, 1694, 1695, 1700, 1701, 1702, 1703, 1704, 1705, 1706, 1707,
    1708, 1709, 1710, 1711, 1712, 1713, 1714, 1715, 1716, 1717, 1718, 1719, 1720, 1721, 1722, 1723,
    1724, 1725, 1726, 1727, 1728, 1730, 1731, 1732, 1733, 1734, 1735, 1736, 1737, 1738, 1739, 1740,
    1741, 1742, 1743, 1744, 1745, 1746, 1747, 1748, 1749, 1750, 1751, 1752, 1753, 1754, 1755, 1756,
    1757, 1758, 1759, 1760, 1761, 1762, 1763, 1764, 1765, 1766, 1767, 1768, 1769, 1770, 1771, 1772,
    1773, 1774, 1775, 1776, 1780, 1781, 1782, 1783, 1784, 1785, 1786, 1787, 1788, 1789, 1790, 1791,
    1792, 1793, 1794, 1795, 1796, 1797, 1798, 1799, 1800, 1801, 1802, 1803, 1804, 1805, 1806, 1807,
    1808, 1809, 1810, 1811, 1812, 1813, 1814, 1815, 1816, 1817, 1818, 1819, 1820, 1821, 1822, 1823,
    1824, 1825, 1826, 1827, 1828, 1829, 1830, 1831, 1832, 1833, 1850, 1851, 1852, 1853, 1854, 1855,
    1856, 1857, 1858, 1859, 1860, 1861, 1862, 1863, 1864, 1865, 1866, 1867, 1868, 1869, 1870, 1871,
    1872, 1873, 1874, 1875, 1876, 1877, 1878, 1879, 1880, 1881, 1882, 1883, 1884, 1885, 1886, 1887,
    1888, 1889, 1890, 1891, 1892, 1893, 1894, 1895, 1896, 1897, 1898, 1899, 1900, 1901, 1902, 1903,
    1904, 1905, 1906, 1907, 1908, 1909, 1910, 1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918, 1919,
    1920, 1921, 1922, 1923, 1924, 1925, 1926, 1927, 1928, 1929, 1930, 1950, 1951, 1952, 1953, 1954,
    1955, 1956, 1957, 1958, 1959, 1960, 1961, 1962, 1963, 1964, 1965, 1966, 2050, 2051, 2052, 2053,
    2054, 2055, 2056, 2057, 2058, 2059, 2060, 2061, 2062, 2063, 2064, 2065, 2066, 2067, 2068, 2069,
    2070, 2071, 2072, 2073, 2074, 2075, 2076, 2077, 2078, 2079, 2080, 2081, 2082, 2083, 2084, 2085,
    // numbers: end
};

// SetUp installs an answer box with no scripted answers, so a question raised while a file loads
// is recorded in boite.questions; memes_numeros_en_ordre_sans_trou then expects that list to be
// empty.
struct fichiers_livres : ::testing::Test {
    reponses_scriptees boite;
    void SetUp() override { definit_questions_courantes(&boite); }
    void TearDown() override {
        definit_questions_courantes(nullptr);
        // Putting back an empty catalogue after each test keeps a language loaded here from
        // reaching later tests that call texte_message.
        definit_catalogue({});
    }
    // Loads one file into the process-wide catalogue and returns it; with avec_numeros set, each
    // message carries its number in front, which the order check reads.
    std::vector<std::string> charge(const char* nom, bool avec_numeros) {
        construit_catalogue(dossier_donnees, nom, avec_numeros);
        return catalogue_messages();
    }
};

TEST_F(fichiers_livres, memes_numeros_en_ordre_sans_trou) {
    // The French file, loaded without numbers, gives the size that every language loaded with
    // numbers must have.
    const std::size_t taille = charge(langue_francais, false).size();
    // Index k holds message k, so the catalogue must be longer than the highest used number: with
    // 2085 last in the list, it needs at least 2086 entries.
    ASSERT_GT(taille, static_cast<std::size_t>(numeros_utilises[std::size(numeros_utilises) - 1]));
    for (const char* nom : langues_standard) {
        SCOPED_TRACE(nom);
        const std::vector<std::string> catalogue = charge(nom, true);
        ASSERT_EQ(catalogue.size(), taille);
        // In numbered display each message is its whole line: the number written at the
        // start of line k must be k.
        for (std::size_t k = 1; k < catalogue.size(); ++k) {
            // The trailing space makes the prefix exact: for k = 1 the expected "1 " rejects a
            // line that starts with "12 ".
            const std::string attendu = std::to_string(k) + " ";
            ASSERT_EQ(catalogue[k].compare(0, attendu.size(), attendu), 0) << "line " << k << ": " << catalogue[k];
        }
    }
    // The list is checked only after all four loads, so a file missing in any language is caught
    // here.
    EXPECT_TRUE(boite.questions.empty()); // every file was found
}

TEST_F(fichiers_livres, chaque_numero_utilise_a_un_texte) {
    for (const char* nom : langues_standard) {
        SCOPED_TRACE(nom);
        charge(nom, false);
        for (int n : numeros_utilises) {
            const std::string texte = texte_message(n);
            // A number passes only if its text is not empty, is not a bare "-", and has no CR or
            // LF left inside it.
            EXPECT_FALSE(texte.empty()) << n;
            EXPECT_NE(texte, "-") << n;
            EXPECT_EQ(texte.find_first_of("\r\n"), std::string::npos) << n;
        }
        // The quit question is recognised by the quit caption (message 9) without its "&",
        // which the final question's text (message 101) contains.
        std::string quitter = texte_message(9);
        // Only the first "&" is removed: a caption "&Ab" becomes "Ab", which must then appear
        // somewhere in message 101.
        const auto marque = quitter.find('&');
        ASSERT_NE(marque, std::string::npos);
        quitter.erase(marque, 1);
        EXPECT_NE(texte_message(101).find(quitter), std::string::npos);
    }
    // Windows-1252 is decoded at the file boundary: the catalogue holds UTF-8.
    charge(langue_francais, false);
    // The expected strings are UTF-8 literals in this source, so equality shows that the accented
    // bytes of the file were decoded, not copied as they stand.
    EXPECT_EQ(texte_message(125), "Colonne Libellé");
    charge(langue_espagnol, false);
    EXPECT_EQ(texte_message(98), "¿Guardar los cambios?");
}

// The numbers that the source code itself asks for: texte_message(n), message_qt(n) and the
// caption bindings legende(w, n), infobulle(w, n), element_liste(w, rank, n). A number
// typed in a new window without a text in the files fails here.
std::set<int> numeros_du_code() {
    // Matches a call to one of the four functions whose last argument is a plain decimal literal,
    // after at most one argument with no parentheses or commas: legende(w, 125) gives 125 and
    // texte_message(9) gives 9, but a number held in a variable, or a first argument such as f(x),
    // is not seen.
    const std::regex appel(R"(\b(?:texte_message|message_qt|legende|infobulle)\((?:[^(),]*,\s*)?(\d+)\s*\))");
    // Takes the third argument only, and only when it is a literal: element_liste(w, 2, 414) gives
    // 414, and the rank 2 is skipped.
    const std::regex liste(R"(\belement_liste\([^,]*,[^,]*,\s*(\d+)\s*\))");
    std::set<int> numeros;
    const std::filesystem::path racine(ONDAVIA_SOURCE_DIR);
    // The error_code form of is_directory keeps an absent folder from throwing; that folder is
    // simply skipped.
    for (const char* dossier : {"app", "cli", "core", "diagrams", "draw", "external", "groups", "io", "stats"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(racine / dossier, ec)) continue;
        for (const auto& entree : std::filesystem::recursive_directory_iterator(racine / dossier)) {
            const auto extension = entree.path().extension();
            if (extension != ".cpp" && extension != ".hpp") continue;
            // Each file is read whole, and both [^(),] and \s match line breaks, so a call split
            // over several lines is still found.
            std::ifstream flux(entree.path(), std::ios::binary);
            const std::string texte{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
            for (const std::regex* motif : {&appel, &liste})
                for (std::sregex_iterator m(texte.begin(), texte.end(), *motif), fin; m != fin; ++m)
                    numeros.insert(std::stoi((*m)[1].str()));
        }
    }
    return numeros;
}

TEST_F(fichiers_livres, chaque_numero_du_code_a_un_texte) {
    const std::set<int> numeros = numeros_du_code();
    // The scan finds the numbers of the main window and of the messages it knows.
    ASSERT_TRUE(numeros.count(9) && numeros.count(414) && numeros.count(176)) << numeros.size();
    for (const char* nom : langues_standard) {
        SCOPED_TRACE(nom);
        charge(nom, false);
        for (int n : numeros) {
            const std::string texte = texte_message(n);
            // rfind with position 0 looks only at the start of the text, so a text beginning with
            // "ww(" fails while the same characters later in a text are allowed.
            EXPECT_TRUE(!texte.empty() && texte != "-" && texte.rfind("ww(", 0) != 0) << "message " << n;
        }
    }
}

TEST_F(fichiers_livres, lignes_windows_1252_terminees_par_cr_lf) {
    for (const char* nom : langues_standard) {
        SCOPED_TRACE(nom);
        // Binary mode hands every byte over unchanged, so the CR LF check sees the real line ends
        // on every platform.
        std::ifstream flux(dossier_donnees / nom, std::ios::binary);
        ASSERT_TRUE(flux);
        const std::string octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
        ASSERT_GE(octets.size(), 2u);
        // The last line must be ended too; the size check just above keeps substr within range.
        EXPECT_EQ(octets.substr(octets.size() - 2), "\r\n");
        std::size_t ligne = 1;
        for (std::size_t i = 0; i < octets.size(); ++i) {
            const auto c = static_cast<unsigned char>(octets[i]);
            // A CR must be followed by an LF; the pair is consumed together and counted as one
            // line, so an LF reaching the check below had no CR before it.
            if (c == '\r') {
                // A line break inside a message would shift every later number.
                ASSERT_TRUE(i + 1 < octets.size() && octets[i + 1] == '\n') << "lone CR, line " << ligne;
                ++i;
                ++ligne;
                continue;
            }
            ASSERT_NE(c, '\n') << "LF without CR, line " << ligne;
            // Every byte below 0x20 other than a CR LF pair fails, tab included, so a tab inside a
            // message is rejected here.
            ASSERT_GE(c, 0x20) << "control character, line " << ligne;
            // 0x7F, the one control byte above 0x20 in this range, is rejected on its own.
            ASSERT_NE(c, 0x7F) << "line " << ligne;
            // The five bytes that Windows-1252 leaves undefined.
            ASSERT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
                << "byte outside Windows-1252, line " << ligne;
        }
    }
}

} // namespace
} // namespace ondavia
