// One of each control type an application places on a page, with the properties it
// would typically set.
import QtQuick
import QtQuick.Controls

Flow {
    width: 1240
    spacing: 6

    ButtonGroup { id: choices }

    AbstractButton { width: 40; height: 20; text: "Abstract" }
    BusyIndicator {}
    Button { text: "Button" }
    Button { text: "Default"; highlighted: true }
    CheckBox { text: "Check box"; checked: true }
    CheckDelegate { text: "Check delegate" }
    ComboBox { model: ["One", "Two", "Three"] }
    Container { width: 20; height: 20 }
    Control { width: 20; height: 20 }
    DelayButton { text: "Delay" }
    Dial { value: 0.3 }
    // No standard buttons: Qt 6.11 makes a dialog's standard buttons inside a Repeater's
    // delegate with a broken context (every style's Button.qml then fails on Math.max).
    Dialog { title: "Dialog" }
    DialogButtonBox { standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }
    Drawer { width: 200; height: 300 }
    Frame { Label { text: "In a frame" } }
    GroupBox {
        title: "Group box"
        CheckBox { text: "Inside" }
    }
    TableView {
        id: table
        width: 150
        height: 60
        model: 3
        delegate: Label { text: "Cell" }
    }
    HorizontalHeaderView { syncView: table; width: 150 }
    VerticalHeaderView { syncView: table; height: 60 }
    ItemDelegate { text: "Item delegate" }
    Label { text: "Label" }
    Menu {
        MenuItem { text: "Menu item" }
        MenuSeparator {}
        MenuItem { text: "Another" }
    }
    Page {
        width: 120
        height: 60
        header: Label { text: "Page" }
        Label { text: "Content" }
    }
    PageIndicator { count: 4 }
    Pane { Label { text: "In a pane" } }
    Popup { width: 100; height: 100 }
    ProgressBar { value: 0.4 }
    RadioButton { text: "First"; checked: true; ButtonGroup.group: choices }
    RadioButton { text: "Second"; ButtonGroup.group: choices }
    RadioDelegate { text: "Radio delegate"; ButtonGroup.group: choices }
    RangeSlider { first.value: 0.2; second.value: 0.7 }
    RoundButton { text: "+" }
    ScrollBar { height: 80; size: 0.3; orientation: Qt.Vertical; policy: ScrollBar.AlwaysOn }
    ScrollIndicator { height: 80; size: 0.3; orientation: Qt.Vertical; active: true }
    ScrollView {
        width: 150
        height: 60
        TextArea { text: "Text in a scroll view" }
    }
    Slider { value: 0.5 }
    SpinBox { value: 5 }
    SplitView {
        width: 200
        height: 60
        Pane { SplitView.preferredWidth: 100 }
        Pane {}
    }
    StackView {
        width: 100
        height: 60
        initialItem: Pane {}
    }
    SwipeDelegate { text: "Swipe delegate" }
    SwipeView {
        width: 100
        height: 60
        Pane {}
        Pane {}
    }
    Switch { text: "Switch" }
    SwitchDelegate { text: "Switch delegate"; checked: true }
    TabBar {
        TabButton { text: "One" }
        TabButton { text: "Two" }
    }
    TextArea { placeholderText: "Text area" }
    TextField { placeholderText: "Text field" }
    ToolBar {
        Row {
            ToolButton { text: "Tool" }
            ToolSeparator {}
            ToolButton { text: "Button" }
        }
    }
    Button {
        text: "With tool tip"
        ToolTip { text: "A tool tip" }
    }
    Tumbler { height: 80; model: 10 }
}
