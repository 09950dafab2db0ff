/*
 * Shows a LanguageListModel sorted by language name and translates its current row both ways
 * between list and view. The source's change signal is passed on as the proxy's own, and the
 * position is worked out from the source on each read, so no copy of it is kept here.
 */
#include "models/LanguageSortingProxyModel.h"

#include "models/LanguageListModel.h"

#include <QtDebug>

namespace ProxyModels {

LanguageSortingProxyModel::LanguageSortingProxyModel(QObject* parent) : AbstractSortFilterProxyModel(parent) {}

LanguageSortingProxyModel::~LanguageSortingProxyModel() = default;

void LanguageSortingProxyModel::setSourceModel(QAbstractItemModel* model)
{
    AbstractSortFilterProxyModel::setSourceModel(model);
    if (!model) {
        return;
    }
    auto* languages = qobject_cast<Models::LanguageListModel*>(model);
    if (!languages) {
        qCritical() << "Can't validate source model" << model
                    << "for LanguageSortingProxyModel, because LanguageListModel expected!";
        return;
    }
    connect(languages, &Models::LanguageListModel::currentIndexChanged, this,
            &LanguageSortingProxyModel::currentIndexChanged);
    setSortRole(roleForName(QStringLiteral("languageName")));
    sort(0, Qt::AscendingOrder);
    // Sent after sorting, so a handler that reads currentIndex() gets the position in the sorted
    // view.
    emit currentIndexChanged();
}

int LanguageSortingProxyModel::currentIndex() const
{
    const auto* languages = qobject_cast<const Models::LanguageListModel*>(sourceModel());
    if (!languages) {
        return -1;
    }
    // With de_DE, en_US and nl_NL listed, Dutch is source row 2 but view row 1, between Deutsch
    // and English.
    return mapFromSource(languages->currentIndex());
}

void LanguageSortingProxyModel::setCurrentIndex(int index)
{
    auto* languages = qobject_cast<Models::LanguageListModel*>(sourceModel());
    if (!languages) {
        qWarning() << "Can't set current index for LanguageSortingProxyModel, because LanguageListModel expected! "
                      "Found source: "
                   << sourceModel() << "Please, set valid source model first!";
        return;
    }
    // A negative index, such as a view with no selection gives, leaves the language as it is.
    if (index < 0) {
        return;
    }
    languages->setCurrentIndex(mapToSource(index));
}

} // namespace ProxyModels
