# Native items of the implementation module, relative to impl/.
set(TAMSEL_IMPL_NATIVE_SOURCES
    native/buttongroupwatcher.h native/buttongroupwatcher.cpp
    native/iconlabellayout.h native/iconlabellayout.cpp
    native/orvcolorutilssingleton.h native/orvcolorutilssingleton.cpp
    native/paintedsymbolitem.h native/paintedsymbolitem.cpp
    native/qquickicon.h native/qquickicon.cpp
    native/standardrectanglebase.h native/standardrectanglebase.cpp
    native/tamseldial.h native/tamseldial.cpp
    native/texttargetloader.h native/texttargetloader.cpp
)
set(TAMSEL_IMPL_NATIVE_LIBRARIES PelmGuiKit Qt6::QuickPrivate Qt6::QuickTemplates2Private)
