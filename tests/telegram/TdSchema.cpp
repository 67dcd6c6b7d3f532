/*
 * Checks JSON objects, and the field paths that code reads, against TDLib's type definitions.
 * load() goes through a TypeScript types file line by line and fills the maps that the lookups and
 * checks rely on, so it must succeed first. check() walks a real object, with checkObject() and
 * checkValue() calling each other, and gathers the problems it meets. checkRead() needs no object:
 * it follows a dotted path through the definitions and returns the first mismatch.
 */
#include "TdSchema.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QLatin1String typeKey("@type");

// "Array<chatPosition>" gives "chatPosition"; anything else an empty text.
QString elementType(const QString &type)
{
    // "Array<" takes 6 characters and the closing bracket 1, hence the 7. Only the outer pair
    // goes: Array<Array<number>> gives Array<number>.
    if (type.startsWith(QLatin1String("Array<")) && type.endsWith(QLatin1Char('>')))
        return type.mid(6, type.size() - 7).trimmed();
    return QString();
}

// The type without its comment ("string /* base64 */") and without "$Input".
QString cleanType(QString type)
{
    const int comment = int(type.indexOf(QLatin1String("/*")));
    if (comment >= 0)
        type.truncate(comment);
    type.remove(QLatin1String("$Input"));
    // elementType() knows just the Array< spelling. ReadonlyArray<chat$Input> leaves here as
    // Array<chat>.
    type.replace(QLatin1String("ReadonlyArray<"), QLatin1String("Array<"));
    return type.trimmed();
}

QString jsonKind(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a bool");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

}

QString TdSchema::typesFile()
{
    return QStringLiteral(QUILLOR_TDLIB_TYPES_FILE);
}

// error must not be null: both failures write to it.
bool TdSchema::load(const QString &path, QString *error)
{
    // Earlier definitions are dropped, overrides included, so those of two files do not mix.
    classes.clear();
    abstractTypes.clear();
    results.clear();
    tdlibVersion.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    // The patterns depend on the file's indentation: two spaces before an export, four before a
    // field or a union member. A line indented otherwise is passed over without an error.
    static const QRegularExpression exportLine(QStringLiteral("^  export type ([A-Za-z0-9_$]+) =\\s*(.*)$"));
    static const QRegularExpression fieldLine(
        QStringLiteral("^    (?:readonly )?([a-z_0-9]+)(\\?)?: (.*),$"));
    static const QRegularExpression memberLine(QStringLiteral("^    \\| ([A-Za-z0-9_$]+)$"));
    static const QRegularExpression versionLine(QStringLiteral("^// Types for TDLib v([0-9.]+)"));

    // The kind of declaration the current line lies in, while name holds what it declares. None
    // skips the lines up to the next export.
    enum class Block { None, Class, Union, Results };
    Block block = Block::None;
    QString name;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (tdlibVersion.isEmpty()) {
            const QRegularExpressionMatch version = versionLine.match(line);
            if (version.hasMatch())
                tdlibVersion = version.captured(1);
        }
        const QRegularExpressionMatch start = exportLine.match(line);
        if (start.hasMatch()) {
            name = start.captured(1);
            const QString rest = start.captured(2).trimmed();
            const bool input = name.endsWith(QLatin1String("$Input"));
            // Tested before the branches below, which skip names that begin with "$".
            if (name == QLatin1String("$FunctionResultByName")) {
                block = Block::Results;
            } else if (rest == QLatin1String("{")) {
                // "$Input" twins of the classes describe what a request may leave out.
                block = input || name.startsWith(QLatin1Char('$')) ? Block::None : Block::Class;
                // Entered at once, so that a class without fields still counts as known.
                if (block == Block::Class)
                    classes.insert(name, Fields());
            } else if (rest.isEmpty()) {
                // Nothing follows the equals sign, so this is a union whose members come on the
                // next lines, each after a bar.
                block = input || name.startsWith(QLatin1Char('$')) ? Block::None : Block::Union;
            } else {
                block = Block::None;
                // "Error = error": an abstract type with a single class.
                static const QRegularExpression alias(QStringLiteral("^[a-z][A-Za-z0-9_]*$"));
                if (!input && alias.match(rest).hasMatch())
                    abstractTypes.insert(name, QStringList{rest});
            }
            continue;
        }
        if (line.startsWith(QLatin1String("  }"))) {
            block = Block::None;
            continue;
        }
        if (line.trimmed().isEmpty()) {
            // A union has no closing brace, so an empty line ends it; inside a class an empty line
            // means nothing.
            if (block == Block::Union)
                block = Block::None;
            continue;
        }
        if (block == Block::Union) {
            const QRegularExpressionMatch member = memberLine.match(line);
            if (member.hasMatch())
                abstractTypes[name].append(cleanType(member.captured(1)));
        } else if (block == Block::Class) {
            const QRegularExpressionMatch match = fieldLine.match(line);
            // The field "_" is left out, as checkObject() takes the class name from "@type". A
            // question mark makes a field optional: "photo?: chatPhotoInfo," is stored as photo,
            // of type chatPhotoInfo, optional.
            if (match.hasMatch() && match.captured(1) != QLatin1String("_"))
                classes[name].insert(match.captured(1), Field{cleanType(match.captured(3)), !match.captured(2).isEmpty()});
        } else if (block == Block::Results) {
            static const QRegularExpression result(QStringLiteral("^    ([A-Za-z0-9_]+): ([A-Za-z0-9_]+),$"));
            const QRegularExpressionMatch match = result.match(line);
            if (match.hasMatch())
                results.insert(match.captured(1), match.captured(2));
        }
    }
    // A readable file with no recognised class counts as a failure, since each later check would
    // only report unknown classes.
    if (classes.isEmpty()) {
        *error = QStringLiteral("no class in %1").arg(path);
        return false;
    }
    return true;
}

void TdSchema::overrideField(const QString &className, const QString &fieldName, const QString &type)
{
    // Creates the class if it is not known yet. An empty type removes the field; another type sets
    // it as optional, so null is accepted there.
    Fields &fields = classes[className];
    if (type.isEmpty())
        fields.remove(fieldName);
    else
        fields.insert(fieldName, Field{type, true});
}

const TdSchema::Field *TdSchema::field(const QString &className, const QString &name) const
{
    // Gives null for an unknown class as well as for an unknown field. The pointer leads into
    // classes, so do not keep it across load() or overrideField().
    const auto found = classes.constFind(className);
    if (found == classes.cend())
        return nullptr;
    const auto field = found->constFind(name);
    return field == found->cend() ? nullptr : &*field;
}

QString TdSchema::fieldType(const QString &className, const QString &name) const
{
    const Field *found = field(className, name);
    return found ? found->type : QString();
}

QStringList TdSchema::classesOf(const QString &type) const
{
    // An abstract type gives its member classes and a concrete class gives itself. A name in
    // neither map gives an empty list, which callers take to mean that the type is not an object.
    const auto members = abstractTypes.constFind(type);
    if (members != abstractTypes.cend())
        return *members;
    return classes.contains(type) ? QStringList{type} : QStringList();
}

QStringList TdSchema::check(const QJsonObject &object, const QString &expected) const
{
    QStringList problems;
    // Problem paths start with the object's own class, as in updateNewChat.chat.title. An empty
    // expected type accepts any known class.
    checkObject(object, expected, object.value(typeKey).toString(), true, &problems);
    return problems;
}

void TdSchema::checkObject(const QJsonObject &object, const QString &expected, const QString &path, bool root,
                           QStringList *problems) const
{
    // This test and the next two return at once, because without a known and fitting class there
    // are no fields to compare with. Problems in single fields are noted and the loop goes on.
    if (!object.value(typeKey).isString()) {
        problems->append(QStringLiteral("%1: an object without \"@type\"").arg(path));
        return;
    }
    const QString type = object.value(typeKey).toString();
    if (!classes.contains(type)) {
        problems->append(QStringLiteral("%1: unknown class %2").arg(path, type));
        return;
    }
    if (!expected.isEmpty() && !classesOf(expected).contains(type)) {
        problems->append(QStringLiteral("%1: a %2 where a %3 is due").arg(path, type, expected));
        return;
    }
    // Goes through the keys that are present, so a field missing from the object is not reported.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        const QString where = path + QLatin1Char('.') + key;
        if (key.startsWith(QLatin1Char('@'))) {
            // "@extra" and "@client_id" belong to a whole TDLib message, so they pass on the
            // outermost object and are reported on nested ones.
            if (key != typeKey && !(root && (key == QLatin1String("@extra") || key == QLatin1String("@client_id"))))
                problems->append(QStringLiteral("%1: not a key of TDLib's objects").arg(where));
            continue;
        }
        const Field *found = field(type, key);
        if (!found) {
            problems->append(QStringLiteral("%1: %2 has no field %3").arg(where, type, key));
            continue;
        }
        checkValue(it.value(), found->type, found->optional, where, problems);
    }
}

void TdSchema::checkValue(const QJsonValue &value, const QString &type, bool mayBeNull, const QString &path,
                          QStringList *problems) const
{
    QString base = type;
    // The suffix is 7 characters long: "string | null" becomes "string", with null allowed even if
    // the field is not optional.
    if (base.endsWith(QLatin1String(" | null"))) {
        base.chop(7);
        mayBeNull = true;
    }
    if (value.isNull()) {
        if (!mayBeNull)
            problems->append(QStringLiteral("%1: null where a %2 is due").arg(path, base));
        return;
    }
    auto wrong = [&](const char *due) {
        problems->append(QStringLiteral("%1: %2 where %3 is due (%4)").arg(path, jsonKind(value), QLatin1String(due), base));
    };
    if (base == QLatin1String("number")) {
        if (!value.isDouble())
            wrong("a number");
    } else if (base == QLatin1String("string")) {
        if (!value.isString())
            wrong("a string");
    } else if (base == QLatin1String("boolean")) {
        if (!value.isBool())
            wrong("a bool");
    } else if (!elementType(base).isEmpty()) {
        if (!value.isArray()) {
            wrong("an array");
            return;
        }
        const QJsonArray array = value.toArray();
        // An element may be null only when the element type itself says so. The index goes into
        // the path, so the third size of a photo is reported as sizes[2].
        for (int i = 0; i < array.size(); ++i)
            checkValue(array.at(i), elementType(base), false, QStringLiteral("%1[%2]").arg(path).arg(i), problems);
    } else if (!classesOf(base).isEmpty()) {
        if (!value.isObject()) {
            wrong("an object");
            return;
        }
        checkObject(value.toObject(), base, path, false, problems);
    } else {
        // Reached by a type that is none of the above, such as a union of two plain types; it is
        // reported rather than passed over.
        problems->append(QStringLiteral("%1: the types file's type %2 is not understood").arg(path, base));
    }
}

// A step is a field name, then optionally [] to enter an array's elements and <class> to pick one
// class of an abstract type. From message, "content<messagePhoto>.photo.sizes[].width" goes
// through messagePhoto, photo and photoSize to a number, which fits Read::Number. An empty result
// means that the path fits.
QString TdSchema::checkRead(const QString &rootClass, const QString &path, Read read) const
{
    if (!classes.contains(rootClass))
        return QStringLiteral("unknown class %1").arg(rootClass);
    // The classes the value at the current step may be of (an object), or its type.
    QStringList current{rootClass};
    QString type = rootClass;
    QString walked = rootClass;
    const QStringList steps = path.split(QLatin1Char('.'));
    static const QRegularExpression stepPattern(QStringLiteral("^([a-z_0-9]+)(\\[\\])?(?:<([A-Za-z0-9_]+)>)?$"));
    for (const QString &step : steps) {
        const QRegularExpressionMatch match = stepPattern.match(step);
        if (!match.hasMatch())
            return QStringLiteral("%1: step %2 is not understood").arg(walked, step);
        const QString name = match.captured(1);
        // The step before ended in a plain type, or in an array without [], so there is no class
        // to look the name up in.
        if (current.isEmpty())
            return QStringLiteral("%1: a %2 has no field %3").arg(walked, type, name);
        QString next;
        for (const QString &className : qAsConst(current)) {
            const Field *found = field(className, name);
            if (!found)
                return QStringLiteral("%1: %2 has no field %3").arg(walked, className, name);
            // When no class was picked, each class the value may have must own the field with the
            // same type. The comparison includes " | null", so string and string | null count as
            // different.
            if (!next.isEmpty() && next != found->type)
                return QStringLiteral("%1.%2: of type %3 in one class, %4 in another").arg(walked, name, next, found->type);
            next = found->type;
        }
        walked += QLatin1Char('.') + step;
        type = next;
        // Null is not held against a path: a nullable type is treated as the type it wraps. The
        // same is done for array elements below.
        if (type.endsWith(QLatin1String(" | null")))
            type.chop(7);
        if (!match.captured(2).isEmpty()) {
            if (elementType(type).isEmpty())
                return QStringLiteral("%1: a %2, not an array").arg(walked, type);
            type = elementType(type);
            if (type.endsWith(QLatin1String(" | null")))
                type.chop(7);
        }
        current = classesOf(type);
        const QString pick = match.captured(3);
        if (!pick.isEmpty()) {
            // The picked class must be one that the type allows; from here on the lookups use that
            // class alone.
            if (!current.contains(pick))
                return QStringLiteral("%1: %2 is not a %3").arg(walked, pick, type);
            current = QStringList{pick};
        }
    }
    // Decided from type rather than current, so an abstract type counts as an object too.
    const bool object = !classesOf(type).isEmpty();
    bool fits = false;
    switch (read) {
    case Read::Text:
        fits = type == QLatin1String("string");
        break;
    case Read::Number:
        fits = type == QLatin1String("number");
        break;
    case Read::Bool:
        fits = type == QLatin1String("boolean");
        break;
    // TDLib's JSON writes 53-bit ids as numbers and 64-bit ids as strings, so both kinds pass.
    case Read::Id:
        fits = type == QLatin1String("number") || type == QLatin1String("string");
        break;
    case Read::Object:
        fits = object;
        break;
    case Read::Array:
        fits = !elementType(type).isEmpty();
        break;
    }
    return fits ? QString() : QStringLiteral("%1: a %2, read as another kind").arg(walked, type);
}
