#pragma once
// The interface languages the program carries translations for. Choosing one makes its locale the
// process default, remembers it in the settings ("i18n/language") and swaps the two translators:
// the application's own texts and Qt's.

#include "models/AbstractListModel.h"

namespace Models {

class LanguageListModelPrivate;

class LanguageListModel : public AbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    static constexpr int LanguageNameRole = Qt::UserRole + 1;

    explicit LanguageListModel(QObject* parent = nullptr);
    ~LanguageListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /** -1 until a language is chosen. */
    int currentIndex() const;
    /** Chooses the row's language; false when it is already current or not a row. */
    bool setCurrentIndex(int index);
    /** Chooses the saved language: a code, else a language's English name, else the default. */
    bool restoreLanguageFromSettings();
    /** Chooses the default language without announcing it. */
    bool selectDefaultLanguage();

    QString currentAppTranslationFilePath() const;
    QString currentQtTranslationFilePath() const;

signals:
    void currentIndexChanged();

private:
    friend class LanguageListModelPrivate;

    LanguageListModelPrivate* d_func() const;
};

} // namespace Models
