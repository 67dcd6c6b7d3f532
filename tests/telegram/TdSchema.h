#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// TDLib's classes and fields as the generated TypeScript types of the npm package
// @prebuilt-tdlib/types list them (fetched at configure time): the fields of every class
// with their types, the classes each abstract type stands for, and the result type of
// every function. Checks JSON objects, and the fields the code reads, against them.
//
// In those types an int32, int53 or double is a "number", an int64 a "string" (TDLib
// writes 64-bit values as JSON strings), a field that may be null is optional ("?").
class TdSchema
{
public:
    // The types file of this build.
    static QString typesFile();

    // Reads a types file; false with a message when it cannot be read or holds no class.
    bool load(const QString &path, QString *error);
    bool isLoaded() const { return !classes.isEmpty(); }
    // The TDLib version the types were generated from ("1.8.65").
    QString version() const { return tdlibVersion; }

    bool hasClass(const QString &name) const { return classes.contains(name); }
    // The field's type as the types file writes it ("number", "Array<chatPosition>",
    // "ChatList"); empty when the class has no such field.
    QString fieldType(const QString &className, const QString &field) const;
    // The classes that a type name stands for: the members of an abstract type, the
    // class itself for a class name, nothing for an unknown name.
    QStringList classesOf(const QString &type) const;
    // The result type of a function ("User" for getMe); empty for an unknown function.
    QString resultOf(const QString &function) const { return results.value(function); }

    // Where the linked TDLib differs from the types: the field's type there, or an empty
    // text when it lacks the field. Applied before any lookup.
    void overrideField(const QString &className, const QString &field, const QString &type);

    // The problems of an object as TDLib would send it: no "@type", an unknown class, a
    // class where another type is due, a field its class does not have, a value of the
    // wrong JSON type, null where the field may not be null. Each starts with the path
    // of the value ("updateNewChat.chat.positions[0].list"). Missing fields are allowed.
    QStringList check(const QJsonObject &object, const QString &expected = QString()) const;

    // How the code reads a value.
    enum class Read {
        Text,   // a JSON string
        Number, // a JSON number
        Bool,
        Id,     // jsonId: a number, or a string holding a 64-bit integer
        Object, // an object whose "@type" the code may compare
        Array,
    };
    // Whether the path, read from an object of the class, leads to a value of that kind:
    // an empty text when it does, else what is wrong. Steps are separated by ".";
    // "field[]" steps into the elements of an array, "field<class>" picks one class of
    // an abstract type (which must be one of its classes), and a field after an abstract
    // type without a pick must exist in every class of it.
    QString checkRead(const QString &rootClass, const QString &path, Read read) const;

private:
    struct Field
    {
        QString type;
        bool optional = false;
    };
    using Fields = QHash<QString, Field>;

    void checkObject(const QJsonObject &object, const QString &expected, const QString &path, bool root,
                     QStringList *problems) const;
    void checkValue(const QJsonValue &value, const QString &type, bool mayBeNull, const QString &path,
                    QStringList *problems) const;
    const Field *field(const QString &className, const QString &name) const;

    QHash<QString, Fields> classes;
    QHash<QString, QStringList> abstractTypes;
    QHash<QString, QString> results;
    QString tdlibVersion;
};
