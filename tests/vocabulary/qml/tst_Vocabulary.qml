import QtQuick 2.12
import QtTest 1.2
import KelvorQml 2.10

TestCase {
    id: testCase
    name: "Vocabulary"

    function test_codes_data() {
        return [
            { tag: "RAID_JBOD", value: EnumTypes.RAID_JBOD, expected: 255 },
            { tag: "RAID_Undefined", value: EnumTypes.RAID_Undefined, expected: -1 },
            { tag: "StripeSize_128", value: EnumTypes.StripeSize_128, expected: 128 },
            { tag: "OEM_UserRequest", value: EnumTypes.OEM_UserRequest, expected: 8 },
            { tag: "SubDevice_Kelvor_Alder", value: EnumTypes.SubDevice_Kelvor_Alder, expected: 128 },
            { tag: "SubDevice_Kelvor_CedarDCv2PID0x1101", value: EnumTypes.SubDevice_Kelvor_CedarDCv2PID0x1101, expected: 134 },
            { tag: "EvtClass_INTERNAL_FORCE_UPDATE", value: EnumTypes.EvtClass_INTERNAL_FORCE_UPDATE, expected: 129 },
            { tag: "VD_MODIFY", value: EventTypes.VD_MODIFY, expected: 256 },
            { tag: "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT", value: EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT, expected: 1 },
            { tag: "OEM_ADAPTER_TEMP_CRITICAL", value: EventTypes.OEM_ADAPTER_TEMP_CRITICAL, expected: 2 },
            { tag: "EventTypes.OEM_Undefined", value: EventTypes.OEM_Undefined, expected: -1 },
            { tag: "Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_FINISHED", value: EventTypes.Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_FINISHED, expected: 526 },
        ]
    }

    function test_codes(data) {
        compare(data.value, data.expected)
    }

    function test_rangeModel_data() {
        return [
            { tag: "stripe size", actual: RangeModel.stripeSizeDescription(EnumTypes.StripeSize_128), expected: "128 K" },
            { tag: "init", actual: RangeModel.initDescription(EnumTypes.Init_Quick), expected: "Fast" },
            { tag: "schedule", actual: RangeModel.scheduleDescription(EnumTypes.Schedule_Weekly), expected: "Weekly" },
            { tag: "array task", actual: RangeModel.vdBGADescription(EnumTypes.VDBGA_MediaPatrol), expected: "Checking the disk" },
            { tag: "undefined code", actual: RangeModel.raidDescription(EnumTypes.RAID_Undefined), expected: "Undefined" },
            { tag: "unkeyed code", actual: RangeModel.errorDescription(187), expected: "Undefined" },
            { tag: "no argument", actual: RangeModel.raidDescription(), expected: "RAID 0" },
            { tag: "reverse", actual: RangeModel.pdStatusByTag("Disk check"), expected: EnumTypes.PDStatus_MediaPatrol },
            { tag: "reverse, no match", actual: RangeModel.raidByTag("raid 5"), expected: EnumTypes.RAID_Undefined },
            { tag: "size", actual: RangeModel.sizeStr(4000000000000), expected: "4.0 TB" },
            { tag: "size binary", actual: RangeModel.sizeStr(1536, false), expected: "1.5 KiB" },
            { tag: "size zero", actual: RangeModel.sizeStr(0), expected: "\u2014" },
        ]
    }

    function test_rangeModel(data) {
        compare(data.actual, data.expected)
    }

    // A choice list built from the texts finds its entry by the text QML obtains for a code.
    function test_choiceListEntryByText() {
        var texts = ["32 K", "64 K", "128 K", "256 K"]
        compare(texts.indexOf(RangeModel.stripeSizeDescription(EnumTypes.StripeSize_128)), 2)
    }

    function test_codeHoldersAreNotCreatable_data() {
        return [
            { tag: "EnumTypes", type: "EnumTypes", message: "EnumTypes can't be created by qml" },
            { tag: "EventTypes", type: "EventTypes", message: "EventTypes can't be created by qml" },
        ]
    }

    function test_codeHoldersAreNotCreatable(data) {
        var refused = false
        try {
            Qt.createQmlObject("import KelvorQml 2.10; " + data.type + " {}", testCase, "refused.qml")
        } catch (error) {
            refused = true
            verify(error.qmlErrors.length > 0)
            compare(error.qmlErrors[0].message, data.message)
        }
        verify(refused, data.type + " was created")
    }
}
