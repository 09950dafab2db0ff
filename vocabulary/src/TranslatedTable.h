#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

#include <cstdint>

namespace Models {

// One text map kept for the language in force. The application's translators change only through
// installTranslator/removeTranslator (which send QEvent::LanguageChange to the application object at
// once) or by reloading an installed translator (which posts it); a watch on the application object
// counts those events, and a map built under an older count is built again on its next lookup.
// A few rows write numbers in the default locale, so a map is also built again when that changes.
//
// Maps are kept on the application's thread alone, where the interface asks for them; another
// thread, or a process without an application object, builds a fresh map per lookup.
class TranslatedTable {
public:
    using Builder = QMap<int, QString> (*)();

    explicit TranslatedTable(Builder build) : m_build(build) {}

    QMap<int, QString> get();

private:
    Builder m_build;
    std::uint64_t m_generation = 0;
    QLocale m_locale;
    QMap<int, QString> m_map;
};

} // namespace Models
