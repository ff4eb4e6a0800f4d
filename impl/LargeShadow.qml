import QtQuick
import org.orvik.tamsel.impl as Impl

// The larger, farther shadow of menus and tool tips.
Impl.MediumShadow {
    __shadowSize: 15
    __shadowYOffset: 3
}
