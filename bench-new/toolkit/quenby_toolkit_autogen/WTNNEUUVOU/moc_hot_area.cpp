/****************************************************************************
** Meta object code from reading C++ file 'hot_area.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../../wt/core-replace/toolkit/qt/hot_area.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'hot_area.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Gives HotArea its run-time type information and the bodies of its two signals. The string and
// integer tables describe the class, staticMetaObject ties them to QWidget's meta object, and
// qt_metacall passes numbered calls through the base class before qt_static_metacall runs them.
// Signal numbers 0 and 1 have to agree across the table, the dispatch and the activate calls.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
struct qt_meta_stringdata_HotArea_t {
    // An offset and a length for each of the four strings below.
    uint offsetsAndSizes[8];
    char stringdata0[8];
    char stringdata1[8];
    char stringdata2[1];
    char stringdata3[13];
};
// Offsets count from the start of the struct, so the size of the offset array is added. With
// 4-byte uints that is 32, which puts "clicked" at 40. Lengths leave out the terminating null.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_HotArea_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_HotArea_t qt_meta_stringdata_HotArea = {
    {
        QT_MOC_LITERAL(0, 7),  // "HotArea"
        QT_MOC_LITERAL(8, 7),  // "clicked"
        QT_MOC_LITERAL(16, 0),  // ""
        QT_MOC_LITERAL(17, 12)   // "pointerMoved"
    },
    "HotArea",
    "clicked",
    "",
    "pointerMoved"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// The header takes 14 entries, so the methods start at index 14. Two records of six entries end at
// 26, where the first signal's return type stands; the second's is at 27.
Q_CONSTINIT static const uint qt_meta_data_HotArea[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   26,    2, 0x06,    1 /* Public */,
       3,    0,   27,    2, 0x06,    2 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

Q_CONSTINIT const QMetaObject HotArea::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_HotArea.offsetsAndSizes,
    qt_meta_data_HotArea,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_HotArea_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<HotArea, std::true_type>,
        // method 'clicked'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'pointerMoved'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

void HotArea::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<HotArea *>(_o);
        (void)_t;
        // Invoking a signal's number emits that signal.
        switch (_id) {
        case 0: _t->clicked(); break;
        case 1: _t->pointerMoved(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Finds a signal's number from its member pointer: _a[1] points to the pointer sought and
        // _a[0] receives the number. Without a match the result is left untouched.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (HotArea::*)();
            if (_t _q_method = &HotArea::clicked; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (HotArea::*)();
            if (_t _q_method = &HotArea::pointerMoved; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
    }
    (void)_a;
}

const QMetaObject *HotArea::metaObject() const
{
    // A dynamic meta object installed on this instance takes precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *HotArea::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Matches by class name, then lets the base class try its own names.
    if (!strcmp(_clname, qt_meta_stringdata_HotArea.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int HotArea::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class handles its own methods first and returns the number relative to this class;
    // a negative result means the call is already done.
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        // Takes off this class's two methods so a subclass can go on counting. A remaining 1 runs
        // pointerMoved and becomes -1, meaning handled; 3 becomes 1 and is passed on.
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Neither signal has arguments, so there is no type to register and an empty QMetaType is
        // returned.
        if (_id < 2)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void HotArea::clicked()
{
    // The 0 is the signal's index within this class, not counting inherited ones. The null
    // argument list fits a signal with no parameters and no return value.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void HotArea::pointerMoved()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
