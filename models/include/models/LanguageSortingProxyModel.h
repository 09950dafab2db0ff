#pragma once
// The language list sorted by the languages' names, with the choice mapped between its rows and
// the model's.

#include "models/AbstractSortFilterProxyModel.h"

namespace ProxyModels {

class LanguageSortingProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    explicit LanguageSortingProxyModel(QObject* parent = nullptr);
    ~LanguageSortingProxyModel() override;

    void setSourceModel(QAbstractItemModel* model) override;

    /** The proxy row of the chosen language; -1 while none is chosen or without a language list. */
    int currentIndex() const;
    void setCurrentIndex(int index);

signals:
    void currentIndexChanged();
};

} // namespace ProxyModels
