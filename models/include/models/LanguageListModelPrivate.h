#pragma once
// Private part of the language list: the locale codes of both translation folders (lined up by
// index), the chosen row and the two installed translators.

#include "models/AbstractListModelPrivate.h"

#include <QSharedPointer>
#include <QStringList>
#include <QTranslator>

namespace Models {

class LanguageListModel;

class LanguageListModelPrivate : public AbstractListModelPrivate {
public:
    LanguageListModelPrivate();

    LanguageListModel* q_func() const;

    void applyLanguage();
    void removeTranslators();
    /** Loads and installs one translation; false when the change must stop here. A file without
     *  messages installs nothing, with a warning. */
    bool install(const QString& path, QSharedPointer<QTranslator>& translator);

    QStringList appLocales;
    QStringList qtLocales;
    int currentIndex = -1;
    QSharedPointer<QTranslator> appTranslator;
    QSharedPointer<QTranslator> qtTranslator;
};

} // namespace Models
