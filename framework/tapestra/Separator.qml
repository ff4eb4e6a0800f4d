import QtQuick

// A thin line in the theme's separator colour: the background moved toward
// the text by the frame contrast (half of it for the light weight).
Rectangle {
    enum Weight {
        Light,
        Normal
    }

    property int weight: Separator.Weight.Normal

    implicitWidth: 1
    implicitHeight: 1
    antialiasing: false
    color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor,
                                          weight === Separator.Weight.Light ? Theme.frameContrast / 2 : Theme.frameContrast)
}
