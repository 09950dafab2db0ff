import QtQuick 2.15

// A combo box: the current entry's text with a down arrow; pick by click or by first letter.
ComboBoxBase {
}
