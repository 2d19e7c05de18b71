#!/usr/bin/python3
"""Writes the formatting workbooks of the BDH+ export:
  data/oreHplus_NEW_à_renommer.xlsx   the blank template the program ships (invented codes)
The first sheet holds the sections the export reads: #TABLEAU (the correspondence between the
table's columns and the database's parameters: T0 column, T1 parameter code, T2 unit,
T3 method, T4 detection limit, T5 laboratory, T6 uncertainty), #MESURES, #ECHANTILLONS and
#DEBITS (the heading lines of the three files, the discharge method) and #ALTITUDES.
Every code, laboratory and altitude in it is invented: replace them with the database's own.

usage: /usr/bin/python3 scripts/data_files/make_bdh_workbooks.py
"""
import os
from xml.sax.saxutils import escape

from xlsx_package import colonne, ecrit_xlsx

CORRESPONDANCE = [
    ["colonne Ondavia (T0)", "code paramètre (T1)", "unité (T2)", "méthode (T3)",
     "limite de détection (T4)", "laboratoire (T5)", "incertitude % (T6)", "remarque"],
    ["T°C", "ZZ-TEMP", "°C", "sonde terrain", "", "TERRAIN", "2", "exemple inventé"],
    ["pH", "ZZ-PH", "unité pH", "électrode terrain", "", "TERRAIN", "1", ""],
    ["c25°C", "ZZ-COND25", "µS/cm", "conductimètre", "", "TERRAIN", "3", ""],
    ["Ca", "ZZ-CA", "mg/L", "ICP-OES", "0.1", "LABO-EXEMPLE", "5", ""],
    ["Mg", "ZZ-MG", "mg/L", "ICP-OES", "0.1", "LABO-EXEMPLE", "5", ""],
    ["Na", "ZZ-NA", "mg/L", "ICP-OES", "0.1", "LABO-EXEMPLE", "5", ""],
    ["K", "ZZ-K", "mg/L", "ICP-OES", "0.1", "LABO-EXEMPLE", "5", ""],
    ["HCO3", "ZZ-HCO3", "mg/L", "titrimétrie", "1", "LABO-EXEMPLE", "5", ""],
    ["Cl", "ZZ-CL", "mg/L", "chromatographie ionique", "0.1", "LABO-EXEMPLE", "5", ""],
    ["SO4", "ZZ-SO4", "mg/L", "chromatographie ionique", "0.1", "LABO-EXEMPLE", "5", ""],
    ["NO3", "ZZ-NO3", "mg/L", "chromatographie ionique", "0.1", "LABO-EXEMPLE", "5", ""],
    ["SiO2", "ZZ-SIO2", "mg/L", "ICP-OES", "0.1", "LABO-EXEMPLE", "5", ""],
]
ENTETE_MESURES = ("site_name;sample_point;sample_ID;parameter_code;value;unit;method;qualifier;"
                  "detection_limit;laboratory;uncertainty;source_file;comment")
ENTETE_ECHANTILLONS = ("site_name;sample_point;altitude;sampling_type;depth_top;depth_bottom;"
                       "sample_ID;medium;date;time;sampling_method;operator;weather;comment;source_file")
ENTETE_DEBITS = "site_name;sample_point;date;time;method;discharge"

LIGNES = (
    [["#TABLEAU"]] + CORRESPONDANCE + [[]] +
    [["#MESURES"], [ENTETE_MESURES], []] +
    [["#ECHANTILLONS"],
     ["' lignes 1 à 4 : notes libres ; ligne 5 : l'en-tête du fichier des échantillons"],
     ["' (15 colonnes séparées par des « ; »)"], ["'"], ["'"],
     [ENTETE_ECHANTILLONS], []] +
    [["#DEBITS"],
     ["' ligne 3 : l'en-tête du fichier des débits (6 colonnes)"],
     ["' ligne 4 : la méthode de mesure des débits, en 2e cellule"],
     [ENTETE_DEBITS],
     ["méthode de jaugeage", "manual"], []] +
    [["#ALTITUDES"], ["point de prélèvement (Nom)", "altitude (m)"],
     ["S01", "937"], ["S02", "412,5"], ["S03", "580"]]
)


def feuille(lignes):
    rangs = []
    for r, ligne in enumerate(lignes, start=1):
        cellules = "".join(
            f'<c r="{colonne(k)}{r}" t="inlineStr"><is><t xml:space="preserve">{escape(t)}</t></is></c>'
            for k, t in enumerate(ligne) if t != "")
        rangs.append(f'<row r="{r}">{cellules}</row>')
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<cols><col min="1" max="1" width="30" customWidth="1"/></cols>'
            f'<sheetData>{"".join(rangs)}</sheetData></worksheet>')


def main():
    racine = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ecrit_xlsx(os.path.join(racine, "data", "oreHplus_NEW_à_renommer.xlsx"), feuille(LIGNES), "formatage BDH+")


if __name__ == "__main__":
    main()
