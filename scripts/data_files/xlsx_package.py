"""The parts of a one-sheet .xlsx package that the data-file scripts write, and the writing
of the archive with fixed dates, so that running a script twice gives the same bytes."""
import zipfile
from xml.sax.saxutils import escape

ENTETE = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def colonne(i):
    """Column letters of the 0-based column i: 0 gives A, 26 gives AA."""
    nom = ""
    i += 1
    while i:
        i, r = divmod(i - 1, 26)
        nom = chr(65 + r) + nom
    return nom


def ecrit_xlsx(sortie, feuille, nom_feuille, styles=None):
    """Writes the package: the sheet XML `feuille`, named `nom_feuille`, and the styles part
    when given."""
    avec_styles = styles is not None
    fichiers = {
        "[Content_Types].xml":
            ENTETE +
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            + ('<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
               if avec_styles else '') +
            '</Types>',
        "_rels/.rels":
            ENTETE +
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>',
        "xl/workbook.xml":
            ENTETE +
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            f'<sheets><sheet name="{escape(nom_feuille)}" sheetId="1" r:id="rId1"/></sheets></workbook>',
        "xl/_rels/workbook.xml.rels":
            ENTETE +
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
            + ('<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
               if avec_styles else '') +
            '</Relationships>',
    }
    if avec_styles:
        fichiers["xl/styles.xml"] = styles
    fichiers["xl/worksheets/sheet1.xml"] = feuille
    with zipfile.ZipFile(sortie, "w", zipfile.ZIP_DEFLATED) as z:
        for nom, contenu in fichiers.items():
            info = zipfile.ZipInfo(nom, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, contenu.encode("utf-8"))
    print(sortie)
