#pragma once
// Where the interface translations lie in the program's resources, which locales they cover, the
// display name of each supported language, and the switch of the process's default locale.
// Static operations only; the tables are built once and handed out as shared copies.

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Helpers {

class LocaleHelper {
public:
    LocaleHelper() = delete;

    static QString appTranslationResourcePath();
    static QString qtTranslationResourcePath();
    /** The locale codes of the application's translation files, sorted; "en_US" alone if none. */
    static QStringList availableAppLocales();
    static QStringList availableQtLocales();
    static QString defaultName();
    static QString defaultLanguage();
    /** Locale code to the language's own name, shown the same in every interface language. */
    static QHash<QString, QString> supportLanguages();
    static QHash<QString, QLocale> supportLocales();
    /** The code of the default locale, "en_US" when it is none of the supported ones. */
    static QString activeName();
    static QString activeLanguage();
    /** Makes the supported locale the process default; false (with a warning) for another code. */
    static bool setActive(const QString& name);

private:
    // Tests list folders of their own making through a probe of their own.
    friend struct LocaleHelperProbe;

    /** The base names (up to the first dot) of the "*.qm" files of the folder, sorted
     *  case-sensitively; "en_US" alone if there are none. */
    static QStringList availableLocales(const QString& folder);
};

} // namespace Helpers
