import QtQuick 2.15

// What an array name may hold: 1 to 15 letters, digits, blanks and the punctuation the controller
// stores.
RegularExpressionValidator {
    regularExpression: /^[a-zA-Z0-9\s!@#$%^&*\\|<>)(;:"',.\/?+=_\-\[\]{}~`]{1,15}$/
}
