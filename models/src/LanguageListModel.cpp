/*
 * Lists the translations found in the resources and switches the running application between them.
 * setCurrentIndex() is the single way in: it stores the row, sets the default locale and has
 * applyLanguage() swap the translators before the change signal goes out.
 * restoreLanguageFromSettings() and selectDefaultLanguage() only find a row and pass it on. One
 * row number serves both the application and the Qt translation list, so the two lists must hold
 * the same codes in the same order.
 */
#include "models/LanguageListModel.h"

#include "models/LanguageListModelPrivate.h"
#include "models/LocaleHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QtDebug>

namespace Models {

namespace {

const QString& settingsKey()
{
    static const QString key = QStringLiteral("i18n/language");
    return key;
}

// Gives the English name of the language alone, without its country: de_DE gives German, and zh_CN
// and zh_TW both give Chinese.
QString languageName(const QString& code)
{
    return QLocale::languageToString(QLocale(code).language());
}

// Builds, for example, :/translations/de_DE.qm. An index outside the list gives an empty path,
// which applyLanguage() then reports as a missing file.
QString translationFile(const QString& folder, const QStringList& codes, int index)
{
    if (index < 0 || index >= codes.size()) {
        return QString();
    }
    return QDir(folder).filePath(codes.at(index)) + QStringLiteral(".qm");
}

// A compiled translation with no messages is a bare header.
constexpr qint64 MinimalTranslationSize = 32;

} // namespace

LanguageListModelPrivate::LanguageListModelPrivate()
    : appLocales(Helpers::LocaleHelper::availableAppLocales()), qtLocales(Helpers::LocaleHelper::availableQtLocales())
{
}

LanguageListModel* LanguageListModelPrivate::q_func() const
{
    return static_cast<LanguageListModel*>(q_ptr);
}

// A translator leaves the application before its object is destroyed. Destroying it here also
// takes it off the model's child list, so the model does not delete it a second time.
void LanguageListModelPrivate::removeTranslators()
{
    for (QSharedPointer<QTranslator>* translator : {&appTranslator, &qtTranslator}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->data());
            translator->reset();
        }
    }
}

bool LanguageListModelPrivate::install(const QString& path, QSharedPointer<QTranslator>& translator)
{
    // True with an empty pointer means skipped: applyLanguage() goes on and leaves this file out
    // of its installed list. The size test comes first so that load() is not tried on a file
    // without messages.
    if (QFileInfo(path).size() < MinimalTranslationSize) {
        qWarning() << "Seems like translation is empty and can't be loaded:" << path;
        translator.reset();
        return true;
    }
    if (!translator->load(path)) {
        qWarning() << "Translations was not successfully loaded from:" << path;
        translator.reset();
        return false;
    }
    if (!QCoreApplication::installTranslator(translator.data())) {
        qWarning() << "Translator installation is failed...";
        translator.reset();
        return false;
    }
    return true;
}

void LanguageListModelPrivate::applyLanguage()
{
    LanguageListModel* q = q_func();
    removeTranslators();

    QSettings settings;
    // The choice is stored before the files are checked, so it is kept for the next start even
    // when a translation turns out to be missing.
    settings.setValue(settingsKey(), appLocales.value(currentIndex));
    settings.sync();

    const QString appPath = q->currentAppTranslationFilePath();
    const QString qtPath = q->currentQtTranslationFilePath();
    // Both files must exist before either translator is created. The old translators are already
    // gone, so stopping here leaves the texts untranslated.
    for (const QString& path : {appPath, qtPath}) {
        if (!QFileInfo::exists(path)) {
            qWarning() << "Translation file does not exist:" << path;
            return;
        }
    }
    // Children of the model, so they never outlive it.
    appTranslator.reset(new QTranslator(q));
    qtTranslator.reset(new QTranslator(q));
    // A failed load or installation stops the change; a file without messages is skipped.
    if (!install(appPath, appTranslator) || !install(qtPath, qtTranslator)) {
        return;
    }

    QStringList installed;
    if (appTranslator) {
        installed << appPath;
    }
    if (qtTranslator) {
        installed << qtPath;
    }
    if (installed.isEmpty()) {
        qWarning() << "No translations was successfully installed!";
    } else {
        qWarning() << "Next translations successfully installed:" << installed;
    }
}

LanguageListModel::LanguageListModel(QObject* parent)
    : AbstractListModel(std::make_unique<LanguageListModelPrivate>(), parent)
{
}

LanguageListModel::~LanguageListModel()
{
    // The application has to let go of the translators before the model, their parent, is gone.
    d_func()->removeTranslators();
}

LanguageListModelPrivate* LanguageListModel::d_func() const
{
    return static_cast<LanguageListModelPrivate*>(m_private.get());
}

int LanguageListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children.
    return parent.isValid() ? 0 : d_func()->appLocales.size();
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    return {{LanguageNameRole, QByteArrayLiteral("languageName")}};
}

QVariant LanguageListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::DoNotUseParent)) {
        qCritical() << "Language index not in range:" << index;
        return QVariant();
    }
    if (role != LanguageNameRole) {
        qCritical() << "unknown role: " << role;
        return QVariant();
    }
    const QString code = d_func()->appLocales.at(index.row());
    const QHash<QString, QString> names = Helpers::LocaleHelper::supportLanguages();
    // A code outside the support table is still listed, under its English language name.
    return names.contains(code) ? names.value(code) : languageName(code);
}

int LanguageListModel::currentIndex() const
{
    return d_func()->currentIndex;
}

bool LanguageListModel::setCurrentIndex(int index)
{
    LanguageListModelPrivate* d = d_func();
    // False covers both a refused index and one that is already current. True says the row
    // changed, even if applyLanguage() stopped early over a file.
    if (index == d->currentIndex) {
        return false;
    }
    if (index < 0 || index >= d->appLocales.size()) {
        qCritical() << "Language index not in range:" << index;
        return false;
    }
    d->currentIndex = index;
    Helpers::LocaleHelper::setActive(d->appLocales.at(index));
    d->applyLanguage();
    emit currentIndexChanged();
    return true;
}

bool LanguageListModel::restoreLanguageFromSettings()
{
    const LanguageListModelPrivate* d = d_func();
    const QString saved = QSettings().value(settingsKey(), Helpers::LocaleHelper::defaultName()).toString();
    int row = d->appLocales.indexOf(saved);
    if (row < 0) {
        // A saved value may also be a language name instead of a code: German finds de_DE. The
        // loop stops at the first match, so Chinese picks zh_CN ahead of zh_TW in the sorted list.
        for (int i = 0; i < d->appLocales.size() && row < 0; ++i) {
            if (languageName(d->appLocales.at(i)) == saved) {
                row = i;
            }
        }
    }
    if (row < 0) {
        qCritical() << "Can't find language in translation map!";
        row = d->appLocales.indexOf(Helpers::LocaleHelper::defaultName());
        if (row < 0) {
            qCritical() << "Can't find default language in translation map!";
            return false;
        }
    }
    return setCurrentIndex(row);
}

bool LanguageListModel::selectDefaultLanguage()
{
    const int row = d_func()->appLocales.indexOf(Helpers::LocaleHelper::defaultName());
    if (row < 0) {
        qCritical() << "Can't find default language in translation map!";
        return false;
    }
    // Holds back currentIndexChanged for this call, so views and proxies connected to the model
    // are not told of the switch.
    const QSignalBlocker quiet(this);
    return setCurrentIndex(row);
}

QString LanguageListModel::currentAppTranslationFilePath() const
{
    return translationFile(Helpers::LocaleHelper::appTranslationResourcePath(), d_func()->appLocales,
                           d_func()->currentIndex);
}

QString LanguageListModel::currentQtTranslationFilePath() const
{
    return translationFile(Helpers::LocaleHelper::qtTranslationResourcePath(), d_func()->qtLocales,
                           d_func()->currentIndex);
}

} // namespace Models
