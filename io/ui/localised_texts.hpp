// Captions by number: every window binds its buttons, labels, menus, hints and list items to
// numbered messages, and applique_textes() writes the texts of the catalogue in force into
// all of them (at start, after a change of language or of the numbered display).
#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QObject;
class QWidget;

namespace ondavia {

// Message n of the catalogue in force as a QString.
QString message_qt(int n);

// The caption of `objet` is message n: the text of a button, label, check box, line edit or
// action, the title of a menu or a group box, the title of a top-level window. The binding
// ends with the object.
void legende(QObject* objet, int n);
// The hint shown when the mouse rests on `controle` is message n, while the floating help
// is on.
void infobulle(QWidget* controle, int n);
// The floating help: hints show only while it is on (off at start). Takes effect at the
// next applique_textes().
void definit_aide_flottante(bool active);
bool aide_flottante();
// Item `rang` of a drop-down list is message n.
void element_liste(QComboBox* liste, int rang, int n);
// A caption composed of several messages or of settings: `compose` is called on every
// application, with `objet` alive, and its result written as the caption of `objet`.
void legende_composee(QObject* objet, std::function<QString()> compose);
// Any other text that follows the language: `ecrit` is called on every application while
// `objet` lives.
void texte_localise(QObject* objet, std::function<void()> ecrit);

// Writes every bound caption from the catalogue in force; bindings whose object was
// destroyed are dropped.
void applique_textes();

// The number of live bindings (for tests and the timing of a language switch).
int nombre_de_legendes();

} // namespace ondavia
