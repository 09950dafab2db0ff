/*
 * Supplies the locale codes, names and resource folders that the language list works with, and
 * sets the application's default locale. The .qm files present in the resources say what can be
 * chosen, while a fixed table says which names and locales are known. No active locale is stored
 * here: activeName() works it out from Qt's default, which setActive() changes.
 */
#include "models/LocaleHelper.h"

#include <QDir>
#include <QtDebug>

namespace Helpers {

namespace {

struct Language {
    const char* code;
    const char* name;
};

// UTF-8 text on purpose: a language is always shown by its own name.
constexpr Language kLanguages[] = {
    {"cs_CZ", "Český"},    {"de_DE", "Deutsch"},  {"en_US", "English"},  {"es_ES", "Español"}, {"fr_FR", "Français"},
    {"it_IT", "Italiano"}, {"ja_JP", "日本語"},   {"nl_NL", "Dutch"},    {"pl_PL", "Polski"},  {"pt_BR", "Português"},
    {"ru_RU", "Русский"},  {"zh_CN", "简体中文"}, {"zh_TW", "繁体中文"},
};

} // namespace

QString LocaleHelper::appTranslationResourcePath()
{
    return QStringLiteral(":/translations");
}

QString LocaleHelper::qtTranslationResourcePath()
{
    return QStringLiteral(":/qt_translations");
}

QStringList LocaleHelper::availableAppLocales()
{
    return availableLocales(appTranslationResourcePath());
}

QStringList LocaleHelper::availableQtLocales()
{
    return availableLocales(qtTranslationResourcePath());
}

QStringList LocaleHelper::availableLocales(const QString& folder)
{
    QStringList codes;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.qm")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        // Keeps the text before the first dot, so de_DE.qm gives de_DE.
        codes << file.fileName().section(QLatin1Char('.'), 0, 0);
    }
    codes.sort(Qt::CaseSensitive);
    // The result is never empty, so row 0 exists even without translation files.
    if (codes.isEmpty()) {
        codes << defaultName();
    }
    return codes;
}

QString LocaleHelper::defaultName()
{
    return QStringLiteral("en_US");
}

QString LocaleHelper::defaultLanguage()
{
    return QStringLiteral("English");
}

QHash<QString, QString> LocaleHelper::supportLanguages()
{
    // Built once, on first use; callers get cheap, implicitly shared copies.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> names;
        names.reserve(std::size(kLanguages));
        for (const Language& language : kLanguages) {
            // Names need fromUtf8() because they go beyond Latin-1, as 日本語 does, while the codes
            // are plain ASCII.
            names.insert(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
        }
        return names;
    }();
    return table;
}

QHash<QString, QLocale> LocaleHelper::supportLocales()
{
    static const QHash<QString, QLocale> table = [] {
        QHash<QString, QLocale> locales;
        locales.reserve(std::size(kLanguages));
        for (const Language& language : kLanguages) {
            const QString code = QString::fromLatin1(language.code);
            locales.insert(code, QLocale(code));
        }
        return locales;
    }();
    return table;
}

QString LocaleHelper::activeName()
{
    // A default-constructed QLocale equals the one last given to setDefault(). If it is not in the
    // table, as de_AT is not, the answer is en_US.
    const QLocale active;
    const QHash<QString, QLocale> locales = supportLocales();
    for (auto it = locales.cbegin(); it != locales.cend(); ++it) {
        if (it.value() == active) {
            return it.key();
        }
    }
    return defaultName();
}

QString LocaleHelper::activeLanguage()
{
    return supportLanguages().value(activeName(), defaultLanguage());
}

bool LocaleHelper::setActive(const QString& name)
{
    const QHash<QString, QLocale> locales = supportLocales();
    const auto found = locales.constFind(name);
    // An unknown code is refused and the previous default stays in force.
    if (found == locales.cend()) {
        qWarning() << "TWL doesn't support" << name << "locale!";
        return false;
    }
    QLocale::setDefault(found.value());
    return true;
}

} // namespace Helpers
