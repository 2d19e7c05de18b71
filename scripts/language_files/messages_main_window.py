# Captions of the main window, its menus and the message box: (number, where, fr, en, de, es).
M = [
(393, "message box: Cancel button", "Annuler", "Cancel", "Abbrechen", "Cancelar"),
(394, "message box: OK button", "OK", "OK", "OK", "Aceptar"),
]
