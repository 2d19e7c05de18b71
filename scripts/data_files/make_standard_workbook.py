#!/usr/bin/python3
"""Writes data/__Fichier exemple1.xl0: the empty standard workbook that the program copies
beside itself as an .xlsx and opens with the spreadsheet program. One sheet, the headings
that the import recognises in the first row, frozen, and nothing else.

usage: /usr/bin/python3 scripts/data_files/make_standard_workbook.py
"""
import os
from xml.sax.saxutils import escape

from xlsx_package import colonne, ecrit_xlsx

INTITULES = ["Nom", "Libellé", "Date", "Groupe", "T°C", "pH", "c25°C", "Ca", "Mg", "Na", "K",
             "Fer", "Mn", "Sr", "NH4", "HCO3", "CO3", "Cl", "SO4", "NO3", "NO2", "PO4", "F", "Br",
             "SiO2", "TAC", "O2", "eH", "18O", "2H", "3H"]

def main():
    racine = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    sortie = os.path.join(racine, "data", "__Fichier exemple1.xl0")
    cellules = "".join(
        f'<c r="{colonne(i)}1" t="inlineStr" s="1"><is><t>{escape(t)}</t></is></c>'
        for i, t in enumerate(INTITULES))
    feuille = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        '<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" '
        'activePane="bottomLeft" state="frozen"/></sheetView></sheetViews>'
        '<cols><col min="1" max="2" width="18" customWidth="1"/></cols>'
        f'<sheetData><row r="1">{cellules}</row></sheetData></worksheet>')
    styles = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        '<fonts count="2"><font><sz val="11"/><name val="Arial"/></font>'
        '<font><b/><sz val="11"/><name val="Arial"/></font></fonts>'
        '<fills count="2"><fill><patternFill patternType="none"/></fill>'
        '<fill><patternFill patternType="gray125"/></fill></fills>'
        '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
        '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
        '<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
        '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/></cellXfs>'
        '</styleSheet>')
    ecrit_xlsx(sortie, feuille, "Analyses", styles)

if __name__ == "__main__":
    main()
