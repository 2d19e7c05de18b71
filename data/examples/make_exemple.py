#!/usr/bin/python3
"""Builds exemple.ond, the example data set shipped with Ondavia.

Thirty analyses of natural waters in four groups. The values are invented, but each
analysis is chemically consistent: ionic balance within +/-5 %, conductivity in line with
the dissolved ions, isotopes close to the meteoric water line, bromide of the coastal
waters following the seawater Br/Cl ratio.

Run:  /usr/bin/python3 data/examples/make_exemple.py
The script checks every analysis, prints the table of balances and conductivities, and
writes exemple.ond next to itself (Windows-1252, CR LF), as the program's data file writer
would: a "~DONNEES" section (header row and analyses), the group legends, then "~END".
The window settings sections are left out; the program keeps its defaults for them.
"""

import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "exemple.ond")

# The 113 columns of the analysis table, in the program's order.
COLONNES = [
    "n", "Nom", "Libellé", "Date", "Groupe", "Piper", "Schoeller", "Stiff", "XY",
    "Korjinski", "Phreeq", "Stat", "TDS", "T°C", "pH", "c25°C", "c25Lab", "cCALC", "cC±%",
    "BCa_ca", "BCa_bic", "BCa_tds", "Bal=0% si HCO3=", "Bal=0% si Ca=", "Balance",
    "refaire", "Cations[meq]", "Anions[meq]", "Ca", "Mg", "Na", "K", "Fer", "Fe(II)",
    "Fe(III)", "Mn", "Sr", "Li+", "Al", "NH4", "H3O+", "HCO3", "CO3", "Cl", "SO4", "PO4",
    "NO3", "NO2", "HS-", "S2-", "OH-", "H2SiO4", "H3SiO4", "F", "Br", "CO2", "SiO2",
    "H4SiO4", "TOC", "18O", "13C", "a_C14", "2H", "3H", "age3H", "eH", "densité", "O2",
    "Débit", "TAC", "dureté[°THf]", "IEB", "Ryznar\tR-tendance\tLangelier\tL-tendance",
    "Na+K/Na+K+Ca", "Cl/Cl+HCO3", "Mg/Ca", "Sr/Ca", "Ca/Mg", "Na/K", "Ca+Mg", "Na+K",
    "Cl/Na", "Br/Cl", "Act.Rés.Ca", "Act.Rés.Ca+Mg", "Ca+Mg-Na-K", "HCO3+CO3-Cl-SO4",
    "Durov_X_SO4_HCO3", "Durov_Y_NaK_Ca", "IsCalcite", "pHs calcite", "IsAragonite",
    "pHs aragonite", "IsDolomite", "pHs dolomite", "IsGypse", "IsAnhydrite",
    "pCO2 éq.[atm]", "H2CO3 éq.[mmol/L]", "CO3calc", "CMTD", "_TAC", "_H2CO3", "_HCO3",
    "_CO3", "_pCO2", "C14calc", "C13calc", "C13Ouvert", "C13Fermé", "C13gazOuvert",
    "C13gazFermé", "FI",
]
assert len(COLONNES) == 113

LEGENDES = {
    1: "Karst - sources calcaires",
    2: "Socle granitique",
    3: "Gypse - Trias",
    4: "Nappe côtière",
}

# The analyses, as a user would type them: text cells, decimal comma, "<" for a value
# below the detection limit. Concentrations in mg/L, conductivities in µS/cm at 25 °C,
# 18O and 2H in per mil (V-SMOW), 13C in per mil (V-PDB), 3H in TU, eH in mV, O2 in mg/L.
# Only the cells given here are filled; every other cell is empty.
ANALYSES = [
    # --- Group 1: karst springs of the Jura (Ca-HCO3, pH 7.2-7.8; one tufa cascade at pH 8.4)
    {"Nom": "S01", "Libellé": "Source de la Doye, Mouthe", "Date": "12/03/2024",
     "Groupe": "1", "T°C": "7,8", "pH": "7,45", "c25°C": "478", "c25Lab": "466",
     "Ca": "92,5", "Mg": "4,1", "Na": "2,3", "K": "0,6", "Sr": "0,11",
     "HCO3": "290", "Cl": "4,1", "SO4": "6,8", "NO3": "5,2", "F": "<0,05", "SiO2": "4,1",
     "18O": "-10,1", "2H": "-71,0", "13C": "-12,8", "3H": "6,1", "O2": "10,2"},
    {"Nom": "S02", "Libellé": "Source du Lison, Nans-sous-Sainte-Anne", "Date": "12/03/2024",
     "Groupe": "1", "T°C": "9,6", "pH": "7,32", "c25°C": "545",
     "Ca": "104", "Mg": "5,6", "Na": "3,8", "K": "0,9", "Sr": "0,14",
     "HCO3": "316", "Cl": "6,9", "SO4": "11,2", "NO3": "9,8", "F": "0,07", "SiO2": "4,6",
     "18O": "-9,7", "2H": "-67,5", "O2": "9,6"},
    {"Nom": "S03", "Libellé": "Source de la Loue, Ouhans", "Date": "13/03/2024",
     "Groupe": "1", "T°C": "9,9", "pH": "7,38", "c25°C": "598", "c25Lab": "585",
     "Ca": "114", "Mg": "6,3", "Na": "5,4", "K": "1,3", "Sr": "0,16",
     "HCO3": "338", "Cl": "11,8", "SO4": "14,5", "NO3": "14,2", "SiO2": "5,1",
     "3H": "5,8", "O2": "9,4"},
    {"Nom": "F-Orbe", "Libellé": "Forage de l'Orbe, Bois-d'Amont", "Date": "14/03/2024",
     "Groupe": "1", "T°C": "8,4", "pH": "7,62", "c25°C": "452", "c25Lab": "447",
     "Ca": "78,5", "Mg": "9,8", "Na": "2,1", "K": "0,5", "Sr": "0,21",
     "HCO3": "272", "Cl": "3,2", "SO4": "9,4", "NO3": "3,6", "F": "0,09", "SiO2": "3,8",
     "18O": "-10,3", "2H": "-73,1", "13C": "-11,9", "3H": "5,2", "O2": "7,8"},
    {"Nom": "S05", "Libellé": "Résurgence du Verneau, Nans-sous-Sainte-Anne",
     "Date": "17/09/2024", "Groupe": "1", "T°C": "9,1", "pH": "7,55", "c25°C": "445",
     "Ca": "86", "Mg": "3,2", "Na": "2,9", "K": "",  # K not analysed
     "HCO3": "264", "Cl": "5,5", "SO4": "7,9", "NO3": "7,4", "SiO2": "4,0"},
    {"Nom": "S06", "Libellé": "Source de la Bienne, Prémanon", "Date": "18/09/2024",
     "Groupe": "1", "T°C": "8,2", "pH": "7,71", "c25°C": "392", "c25Lab": "386",
     "Ca": "74,5", "Mg": "2,4", "Na": "1,6", "K": "0,4",
     "HCO3": "233", "Cl": "2,7", "SO4": "5,2", "NO3": "3,1", "SiO2": "3,2",
     "18O": "-10,4", "2H": "-73,6", "O2": "10,6"},
    {"Nom": "S07", "Libellé": "Cascade du Hérisson, vasque de l'Éventail",
     "Date": "18/09/2024", "Groupe": "1", "T°C": "10,8", "pH": "8,36", "c25°C": "385",
     "Ca": "71,5", "Mg": "3,9", "Na": "2,6", "K": "0,7",
     "HCO3": "212", "CO3": "1,9", "Cl": "4,4", "SO4": "8,6", "NO3": "4,9", "SiO2": "3,6",
     "O2": "11,1"},
    {"Nom": "S08", "Libellé": "Source de l'Ain, Conte", "Date": "19/09/2024",
     "Groupe": "1", "T°C": "9,3", "pH": "7,24", "c25°C": "628", "c25Lab": "612",
     "Ca": "118", "Mg": "7,1", "Na": "4,6", "K": "1,1", "Sr": "0,19",
     "HCO3": "362", "Cl": "9,4", "SO4": "18,6", "NO3": "11,5", "F": "0,08", "SiO2": "5,4",
     "18O": "-9,9", "2H": "-69,8", "13C": "-13,4", "3H": "6,4", "O2": "9,1"},

    # --- Group 2: springs and wells of the Morvan granites (weakly mineralised, acid)
    {"Nom": "G01", "Libellé": "Source des Fades, Saint-Brisson", "Date": "23/04/2024",
     "Groupe": "2", "T°C": "9,2", "pH": "6,35", "c25°C": "74",
     "Ca": "4,2", "Mg": "1,6", "Na": "6,6", "K": "1,1",
     "HCO3": "17,2", "Cl": "7,4", "SO4": "4,8", "NO3": "3,9", "F": "0,12", "SiO2": "14,8",
     "18O": "-7,6", "2H": "-50,3", "3H": "5,6", "eH": "410", "O2": "10,4"},
    {"Nom": "G02", "Libellé": "Captage de la Pérouse, Lormes", "Date": "23/04/2024",
     "Groupe": "2", "T°C": "10,1", "pH": "6,62", "c25°C": "109", "c25Lab": "106",
     "Ca": "8,2", "Mg": "2,5", "Na": "7,4", "K": "1,6",
     "HCO3": "27,5", "Cl": "9,8", "SO4": "6,9", "NO3": "6,3", "F": "0,21", "SiO2": "17,2"},
    {"Nom": "G03", "Libellé": "Source de la Cure, Gien-sur-Cure", "Date": "24/04/2024",
     "Groupe": "2", "T°C": "8,6", "pH": "6,12", "c25°C": "51",
     "Ca": "2,6", "Mg": "1,05", "Na": "4,1", "K": "0,8", "Al": "0,06",
     "HCO3": "11,2", "Cl": "5,6", "SO4": "3,4", "NO3": "2,7", "SiO2": "11,6"},
    {"Nom": "F-Vautheau", "Libellé": "Forage du Vautheau, Glux-en-Glenne",
     "Date": "24/04/2024", "Groupe": "2", "T°C": "11,4", "pH": "6,78", "c25°C": "158",
     "c25Lab": "153",
     "Ca": "12,6", "Mg": "3,8", "Na": "11,2", "K": "2,4", "Fe(II)": "0,85", "Mn": "0,11",
     "Sr": "0,06", "Li+": "0,018",
     "HCO3": "64", "Cl": "10,5", "SO4": "8,2", "NO3": "<0,5", "F": "0,68", "SiO2": "24,1",
     "18O": "-7,9", "2H": "-53,8", "3H": "1,9", "eH": "145", "O2": "0,4"},
    {"Nom": "G05", "Libellé": "Fontaine Saint-Martin, Anost", "Date": "08/10/2024",
     "Groupe": "2", "T°C": "9,8", "pH": "6,48", "c25°C": "95",
     "Ca": "6,1", "Mg": "2,1", "Na": "7,4", "K": "1,3",
     "HCO3": "19,8", "Cl": "9,1", "SO4": "6,3", "NO3": "7,6", "SiO2": "15,9"},
    {"Nom": "G06", "Libellé": "Source de l'Yonne, Glux-en-Glenne", "Date": "08/10/2024",
     "Groupe": "2", "T°C": "8,1", "pH": "6,05", "c25°C": "44",
     "Ca": "2,35", "Mg": "0,8", "Na": "4,2", "K": "0,6", "Al": "0,09",
     "HCO3": "7,9", "Cl": "5,2", "SO4": "2,9", "NO3": "2,1", "SiO2": "10,4",
     "18O": "-7,8", "2H": "-51,9"},
    {"Nom": "G07", "Libellé": "Puits de la ferme des Granges, Planchez", "Date": "09/10/2024",
     "Groupe": "2", "T°C": "10,4", "pH": "6,56", "c25°C": "131",
     "Ca": "9,4", "Mg": "3,1", "Na": "8,8", "K": "2,1",
     "HCO3": "28,2", "Cl": "12,4", "SO4": "8,8", "NO3": "11,2", "SiO2": "18,6"},
    {"Nom": "G08", "Libellé": "Source du Mont Beuvray, Saint-Léger-sous-Beuvray",
     "Date": "09/10/2024", "Groupe": "2", "T°C": "8,9", "pH": "6,27", "c25°C": "63",
     "Ca": "3,4", "Mg": "1,2", "Na": "5,9", "K": "0,9",
     "HCO3": "13,4", "Cl": "6,5", "SO4": "4,1", "NO3": "3,2", "F": "0,09", "SiO2": "13,5"},

    # --- Group 3: springs and wells of the Triassic gypsum of Savoie (Ca-SO4)
    {"Nom": "T01", "Libellé": "Source de la Gypsière, Aigueblanche", "Date": "04/06/2024",
     "Groupe": "3", "T°C": "10,6", "pH": "7,18", "c25°C": "2260", "c25Lab": "2230",
     "Ca": "498", "Mg": "64", "Na": "14,5", "K": "3,1", "Sr": "8,9", "Li+": "0,035",
     "HCO3": "248", "Cl": "18,4", "SO4": "1290", "NO3": "2,3", "F": "1,05", "SiO2": "8,6",
     "18O": "-10,2", "2H": "-72,4", "3H": "4,8"},
    {"Nom": "T02", "Libellé": "Source du Doron, Bozel", "Date": "04/06/2024",
     "Groupe": "3", "T°C": "9,4", "pH": "7,32", "c25°C": "1580",
     "Ca": "312", "Mg": "41", "Na": "9,2", "K": "2,2", "Sr": "5,1",
     "HCO3": "236", "Cl": "11,2", "SO4": "765", "NO3": "3,8", "F": "0,78", "SiO2": "7,4"},
    {"Nom": "F-Plâtrière", "Libellé": "Forage de la Plâtrière, Saint-Jean-de-Maurienne",
     "Date": "05/06/2024", "Groupe": "3", "T°C": "12,8", "pH": "7,05", "c25°C": "2750",
     "c25Lab": "2710",
     "Ca": "562", "Mg": "96", "Na": "48", "K": "5,4", "Fe(II)": "0,12", "Sr": "13,8",
     "Li+": "0,062",
     "HCO3": "298", "Cl": "48,6", "SO4": "1555", "NO3": "<0,5", "F": "1,42", "SiO2": "11,2",
     "18O": "-10,8", "2H": "-77,5", "13C": "-8,4", "3H": "<0,6", "eH": "60", "O2": "0,6"},
    {"Nom": "T04", "Libellé": "Source de Combe Noire, Montgirod", "Date": "15/10/2024",
     "Groupe": "3", "T°C": "11,2", "pH": "7,24", "c25°C": "2080",
     "Ca": "436", "Mg": "67", "Na": "16,8", "K": "3,6", "Sr": "10,2",
     "HCO3": "262", "Cl": "22,5", "SO4": "1115", "NO3": "1,8", "F": "1,12", "SiO2": "9,1"},
    {"Nom": "T05", "Libellé": "Source Sainte-Thérèse, Moûtiers", "Date": "15/10/2024",
     "Groupe": "3", "T°C": "10,1", "pH": "7,40", "c25°C": "1840", "c25Lab": "1815",
     "Ca": "392", "Mg": "49", "Na": "12,1", "K": "2,8", "Sr": "7,4",
     "HCO3": "254", "Cl": "15,6", "SO4": "960", "NO3": "4,4", "F": "0,91", "SiO2": "8,1",
     "18O": "-10,5", "2H": "-74,1", "13C": "-10,9"},
    {"Nom": "T06", "Libellé": "Puits de la Saussaz, Saint-Michel-de-Maurienne",
     "Date": "16/10/2024", "Groupe": "3", "T°C": "11,9", "pH": "7,12", "c25°C": "2540",
     "Ca": "540", "Mg": "82", "Na": "24,8", "K": "4,2", "Sr": "12,1",
     "HCO3": "281", "Cl": "31,2", "SO4": "1420", "NO3": "1,1", "F": "1,28", "SiO2": "10,3"},

    # --- Group 4: coastal aquifer of the Languedoc lagoons, mixed with seawater
    # (1 to 12 % seawater; cation exchange: Na deficit and Ca excess where the sea
    # intrudes, the reverse in the older, freshened Na-HCO3 water of well C01)
    {"Nom": "C01", "Libellé": "Forage agricole, Lansargues", "Date": "11/02/2025",
     "Groupe": "4", "T°C": "16,2", "pH": "8,34", "c25°C": "1770", "c25Lab": "1745",
     "Ca": "18,4", "Mg": "12,1", "Na": "350", "K": "6,2", "Sr": "0,46", "Li+": "0,021",
     "HCO3": "425", "CO3": "5,2", "Cl": "311", "SO4": "70,4", "NO3": "1,2", "F": "0,41",
     "Br": "1,07", "SiO2": "12,3", "3H": "1,1"},
    {"Nom": "C02", "Libellé": "Puits du Mas de Causse, Mauguio", "Date": "11/02/2025",
     "Groupe": "4", "T°C": "15,8", "pH": "7,41", "c25°C": "2090",
     "Ca": "124", "Mg": "39,2", "Na": "250", "K": "10,9", "Sr": "0,51",
     "HCO3": "341", "Cl": "447", "SO4": "90,6", "NO3": "25,5", "F": "0,32",
     "Br": "1,62", "SiO2": "12,2", "18O": "-6,6", "2H": "-42,6", "3H": "5,1"},
    {"Nom": "C03", "Libellé": "Forage de Candillargues, bord de l'étang de l'Or",
     "Date": "12/02/2025", "Groupe": "4", "T°C": "16,4", "pH": "7,36", "c25°C": "2640",
     "c25Lab": "2610",
     "Ca": "138", "Mg": "50,4", "Na": "328", "K": "14,3", "Sr": "0,58",
     "HCO3": "330", "Cl": "629", "SO4": "114", "NO3": "25,3",
     "Br": "2,21", "SiO2": "12,2"},
    {"Nom": "C04", "Libellé": "Puits des Cabanes, Pérols", "Date": "12/02/2025",
     "Groupe": "4", "T°C": "16,9", "pH": "7,28", "c25°C": "3510",
     "Ca": "167", "Mg": "70,2", "Na": "482", "K": "20,4", "Sr": "0,69",
     "HCO3": "327", "Cl": "925", "SO4": "155", "NO3": "24,9",
     "Br": "3,18", "SiO2": "12,0", "3H": "5,4"},
    {"Nom": "C05", "Libellé": "Forage F3, Palavas-les-Flots", "Date": "13/05/2025",
     "Groupe": "4", "T°C": "17,3", "pH": "7,22", "c25°C": "4290", "c25Lab": "4240",
     "Ca": "188", "Mg": "88,5", "Na": "595", "K": "26,0", "Sr": "0,79",
     "HCO3": "315", "Cl": "1200", "SO4": "193", "NO3": "24,6",
     "Br": "4,22", "SiO2": "",  # silica not analysed
     "18O": "-6,3", "2H": "-41,3"},
    {"Nom": "C06", "Libellé": 'Forage "F7 bis", Carnon-Plage', "Date": "13/05/2025",
     "Groupe": "4", "T°C": "17,6", "pH": "7,19", "c25°C": "5230",
     "Ca": "212", "Mg": "110", "Na": "749", "K": "32,5", "Sr": "0,91",
     "HCO3": "307", "Cl": "1520", "SO4": "237", "NO3": "24,2",
     "Br": "5,26", "SiO2": "11,7"},
    {"Nom": "C07", "Libellé": "Puits du Grand Travers, La Grande-Motte",
     "Date": "14/05/2025", "Groupe": "4", "T°C": "17,1", "pH": "7,14", "c25°C": "6470",
     "Ca": "243", "Mg": "142", "Na": "955", "K": "41,2", "Sr": "1,08",
     "HCO3": "299", "Cl": "1940", "SO4": "296", "NO3": "23,7",
     "Br": "6,85", "SiO2": "11,4", "3H": "4,9"},
    {"Nom": "C08", "Libellé": "Forage de l'Espiguette, Le Grau-du-Roi", "Date": "14/05/2025",
     "Groupe": "4", "T°C": "18,0", "pH": "7,10", "c25°C": "7980", "c25Lab": "7890",
     "Ca": "280", "Mg": "173", "Na": "1190", "K": "52,0", "Sr": "1,28",
     "HCO3": "289", "Cl": "2470", "SO4": "369", "NO3": "23,1",
     "Br": "8,59", "SiO2": "11,2", "18O": "-5,9", "2H": "-38,2"},
]


def nombre(texte):
    """The number of a cell as the program reads it ("<" values read as the limit)."""
    t = texte.strip().lstrip("<").replace(",", ".")
    return float(t) if t else 0.0


# --- Ionic balance --------------------------------------------------------------------

# (molar mass g/mol, charge) of the ions that count in the balance.
IONS_BILAN = {
    "Ca": (40.078, 2), "Mg": (24.305, 2), "Na": (22.99, 1), "K": (39.098, 1),
    "Fe(II)": (55.845, 2), "Mn": (54.938, 2), "Sr": (87.62, 2), "Li+": (6.941, 1),
    "Al": (26.982, 3),
    "HCO3": (61.017, -1), "CO3": (60.009, -2), "Cl": (35.453, -1), "SO4": (96.06, -2),
    "NO3": (62.004, -1), "F": (18.998, -1), "Br": (79.904, -1),
}


def bilan(a):
    """Sums of cations and anions (meq/L) and the ionic balance in %."""
    cations = anions = 0.0
    for ion, (masse, charge) in IONS_BILAN.items():
        meq = nombre(a.get(ion, "")) / masse * abs(charge)
        if charge > 0:
            cations += meq
        else:
            anions += meq
    return cations, anions, (cations - anions) / (cations + anions) * 100


# --- Conductivity estimate, in the manner of the program's computed conductivity ---------
# (ion activities from the WATEQ Debye-Hückel model at 25 °C, times the molar
# conductivities of the species table; H3O+ and OH- from the pH)

# name: (molar mass, charge, molar conductivity µS/cm per mmol/L, a° , b)
ESPECES = {
    "Ca": (40.08, 2, 56, 5, 0.165), "Mg": (24.305, 2, 53.1, 5.5, 0.20),
    "Na": (22.98977, 1, 50.11, 4, 0.075), "K": (39.0983, 1, 73.5, 3.5, 0.015),
    "Fe(II)": (55.847, 2, 70, 9, 0), "Mn": (54.9, 4, 0, 9, 0), "Sr": (87.62, 2, 59.45, 0, 0),
    "Li+": (6.941, 1, 38.7, 0, 0), "Al": (26.9815, 3, 70, 0, 0),
    "HCO3": (61.0171, -1, 44.5, 5.4, 0), "CO3": (60.0092, -2, 72, 5.4, 0),
    "Cl": (35.453, -1, 68, 5, 0.05), "SO4": (96.0576, -2, 76, 16, -0.04),
    "NO3": (62.0049, -1, 71.44, 2.5, 0), "F": (18.998403, -1, 55.4, 3.5, 0),
    "Br": (79.904, -1, 78.1, 4, 0),
}


def conductivite_estimee(a):
    """Estimated conductivity (µS/cm) and the balance (%) counted with the species table's
    charges, H3O+ and OH- included."""
    T = 298.15
    A = 1820000 * (80.3 * T) ** -1.5
    B = 50.3 * (80.3 * T) ** -0.5
    pH = nombre(a["pH"])
    mmol = {e: nombre(a.get(e, "")) / m for e, (m, *_r) in ESPECES.items()}
    g_h = g_oh = 1.0
    for _ in range(3):
        h = 10 ** -pH / g_h * 1000
        oh = 10 ** -(14 - pH) / g_oh * 1000
        I = (sum(mmol[e] * ESPECES[e][1] ** 2 for e in ESPECES) + h + oh) / 2000
        r = math.sqrt(I)
        g_h = g_oh = 10 ** (-A * r)
    somme = 0.0
    for e, (_m, z, lam, a0, b) in ESPECES.items():
        gamma = 10 ** (-A * z * z * r / (1 + B * a0 * r) + b * I)
        somme += abs(z) * gamma * mmol[e] * lam * 1.109
    somme += (g_h * h * 349.85 + g_oh * oh * 199.18) * 1.109
    cations = sum(mmol[e] * z for e, (_m, z, *_r) in ESPECES.items() if z > 0) + h
    anions = sum(-mmol[e] * z for e, (_m, z, *_r) in ESPECES.items() if z < 0) + oh
    return somme, (cations - anions) / (cations + anions) * 100


# --- Checks ---------------------------------------------------------------------------

def verifie():
    erreurs = []
    print(f"{'n':>3} {'Nom':<12} {'Gr':>2} {'cations':>8} {'anions':>8} {'bal %':>6} "
          f"{'bal+H%':>6} {'c25°C':>6} {'c/Σcat':>6} {'c_est.':>6} {'mes/est':>7}")
    bilans = []
    for i, a in enumerate(ANALYSES, 1):
        cat, an, bal = bilan(a)
        c = nombre(a["c25°C"])
        est, bal_h = conductivite_estimee(a)
        bilans.append(bal)
        print(f"{i:>3} {a['Nom']:<12} {a['Groupe']:>2} {cat:8.3f} {an:8.3f} {bal:+6.2f} "
              f"{bal_h:+6.2f} {c:6.0f} {c / cat:6.0f} {est:6.0f} {c / est:7.2f}")
        if abs(bal) > 5 or abs(bal_h) > 5:
            erreurs.append(f"{a['Nom']}: balance {bal:+.2f} %")
        if not 0.75 <= c / est <= 1.15:
            erreurs.append(f"{a['Nom']}: conductivity {c:.0f} against {est:.0f} estimated")
        for k in a:
            if k not in COLONNES:
                erreurs.append(f"{a['Nom']}: unknown column {k}")
        d = nombre(a.get("2H", "")) - 8 * nombre(a.get("18O", ""))
        if a.get("2H") and not 5 <= d <= 16:
            erreurs.append(f"{a['Nom']}: deuterium excess {d:.1f}")
        if a.get("Br"):
            rapport = nombre(a["Br"]) / nombre(a["Cl"])
            if not 0.0031 <= rapport <= 0.0039:
                erreurs.append(f"{a['Nom']}: Br/Cl {rapport:.5f}")
    print(f"balance: min {min(bilans):+.2f} %, max {max(bilans):+.2f} %, "
          f"mean |bal| {sum(abs(b) for b in bilans) / len(bilans):.2f} %")
    if erreurs:
        sys.exit("\n".join(erreurs))


# --- Writing ------------------------------------------------------------------------------

def cellule_comma_text(cellule):
    """A cell as comma text: quoted when it holds a space, a control character, a double
    quote or a comma, with inner double quotes doubled."""
    if any(ord(c) <= 32 or c in '",' for c in cellule):
        return '"' + cellule.replace('"', '""') + '"'
    return cellule


def ligne_comma_text(cellules):
    if len(cellules) == 1 and cellules[0] == "":
        return '""'
    return ",".join(cellule_comma_text(c) for c in cellules)


def numero(n):
    """The analysis number as the program writes it: width 4, two spaces per missing digit."""
    chiffres = str(n)
    return " " * (2 * max(0, 4 - len(chiffres))) + chiffres


def lignes_fichier():
    lignes = ["~DONNEES", str(len(ANALYSES) + 1), ligne_comma_text(COLONNES)]
    for i, a in enumerate(ANALYSES, 1):
        rangee = [""] * len(COLONNES)
        rangee[0] = numero(i)
        for nom, valeur in a.items():
            rangee[COLONNES.index(nom)] = valeur
        lignes.append(ligne_comma_text(rangee))
    lignes += ["~GROUPES LEGENDES", "31", ligne_comma_text(["Groupe", "Légende", "Fond", "Bord"])]
    for g in range(1, 31):
        lignes.append(ligne_comma_text([str(g), LEGENDES.get(g, ""), "", ""]))
    lignes.append("~END")
    return lignes


def ecrit():
    contenu = "".join(l + "\r\n" for l in lignes_fichier()).encode("cp1252")
    provisoire = SORTIE + ".tmp"
    with open(provisoire, "wb") as f:
        f.write(contenu)
        f.flush()
        os.fsync(f.fileno())
    os.replace(provisoire, SORTIE)
    print(f"{SORTIE}: {len(ANALYSES)} analyses, {len(contenu)} bytes")


if __name__ == "__main__":
    verifie()
    ecrit()
