.pragma library

// The line that says what the chosen firmware file is.
function describe(validator, validText, invalidText, noFileText) {
    if (validator.valid)
        return validText.arg(validator.version)
    if (validator.path !== "")
        return "<b>%1</b>".arg(invalidText)
    return noFileText
}

var uploadWizardUrl = "qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml"

// Starts flashing the checked image and replaces the asking wizard by the upload's progress; a
// missing file or a refused upload just closes the wizard.
function startUpload(helper, path, wizard, showWizard) {
    if (path === "" || !helper.uploadRAIDFirmware(path)) {
        wizard.closeWizard()
        return false
    }
    showWizard(uploadWizardUrl, { uploader: helper.preparedRAIDFirmwareUploader })
    return true
}
