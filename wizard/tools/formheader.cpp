// SPDX-License-Identifier: MIT
// Writes a window's typed control access from its form data, the way uic
// does for Designer's forms: a struct whose members are the form's controls,
// named as the form names them and typed as the kind builds them. A window
// then says ui.txtName; a control renamed or removed in the form fails the
// build instead of the window at run time.
//
//   quillora_formheader <form.json> <resource path> <output header>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct CppType
{
    QString name;
    QString header;
};

// The class each kind of control is built as (FormBuilder's own kinds and
// the wizard's controls). Any other kind is a component library's class,
// which the wizard reaches by member name only.
CppType typeOfKind(const QString &kind)
{
    static const QMap<QString, CppType> types{
        {QStringLiteral("timer"), {QStringLiteral("QTimer"), QStringLiteral("<QTimer>")}},
        {QStringLiteral("label"), {QStringLiteral("Platform::LabelControl"), QStringLiteral("\"labelcontrol.h\"")}},
        {QStringLiteral("picturebox"),
         {QStringLiteral("Platform::PictureBoxControl"), QStringLiteral("\"pictureboxcontrol.h\"")}},
        {QStringLiteral("image"),
         {QStringLiteral("Platform::PictureBoxControl"), QStringLiteral("\"pictureboxcontrol.h\"")}},
        {QStringLiteral("combobox"),
         {QStringLiteral("Platform::ComboBoxControl"), QStringLiteral("\"comboboxcontrol.h\"")}},
        {QStringLiteral("effocx.isbutton"), {QStringLiteral("Controls::ThemedButton"), QStringLiteral("\"themedbutton.h\"")}},
        {QStringLiteral("effocx.xpframe"), {QStringLiteral("Controls::ThemedFrame"), QStringLiteral("\"themedframe.h\"")}},
        {QStringLiteral("explorerbarxp2.explorerbar"),
         {QStringLiteral("Controls::ExplorerBar"), QStringLiteral("\"explorerbar.h\"")}},
        {QStringLiteral("bsglabel3.nicelabel"), {QStringLiteral("Controls::NiceLabel"), QStringLiteral("\"nicelabel.h\"")}},
        {QStringLiteral("xtabs.xtab"), {QStringLiteral("Controls::TabStrip"), QStringLiteral("\"tabstrip.h\"")}},
        {QStringLiteral("richtextlib.richtextbox"),
         {QStringLiteral("Controls::TextInput"), QStringLiteral("\"textinput.h\"")}},
        {QStringLiteral("mscomctl2.dtpicker"), {QStringLiteral("Controls::DatePicker"), QStringLiteral("\"datepicker.h\"")}},
        {QStringLiteral("mscomctl2.updown"), {QStringLiteral("Controls::SpinButton"), QStringLiteral("\"spinbutton.h\"")}},
        {QStringLiteral("msforms.checkbox"), {QStringLiteral("Controls::CheckBox"), QStringLiteral("\"checkbox.h\"")}},
        {QStringLiteral("msforms.optionbutton"),
         {QStringLiteral("Controls::OptionButton"), QStringLiteral("\"optionbutton.h\"")}},
    };
    return types.value(kind.toLower(), CppType{QStringLiteral("QObject"), QStringLiteral("<QObject>")});
}

// One member of the struct: a control, or a control array and the indexes seen.
struct Member
{
    QString name;
    CppType type;
    QSet<int> indexes; // empty for a single control
    bool single = false;
};

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "quillora_formheader: %s\n", qPrintable(message));
    std::exit(1);
}

// Only the controls' kinds, names and indexes are read here, from the form's
// tree of "controls"; the program reads the rest, strictly, when it builds
// the window.
void collect(const QJsonArray &controls, QList<Member> &members, const QString &form)
{
    for (const QJsonValue &value : controls) {
        const QJsonObject control = value.toObject();
        const QString name = control.value(QLatin1String("name")).toString();
        const int index = control.value(QLatin1String("index")).toInt(-1);
        if (name.isEmpty())
            fail(QStringLiteral("%1: a control has no name").arg(form));
        const CppType type = typeOfKind(control.value(QLatin1String("kind")).toString());
        auto it = std::find_if(members.begin(), members.end(),
                               [&](const Member &m) { return m.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (it == members.end()) {
            members.append(Member{name, type, {}, index < 0});
            it = members.end() - 1;
        } else if (it->single || it->type.name != type.name || it->name != name) {
            fail(QStringLiteral("%1: %2 names more than one control").arg(form, name));
        }
        if (!it->single) {
            if (index < 0 || it->indexes.contains(index))
                fail(QStringLiteral("%1: %2 names more than one control").arg(form, name));
            it->indexes.insert(index);
        }
        collect(control.value(QLatin1String("controls")).toArray(), members, form);
    }
}

QString structName(const QString &formName)
{
    return formName.left(1).toUpper() + formName.mid(1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        fail(QStringLiteral("usage: quillora_formheader <form.json> <resource path> <output header>"));
    const QString formFile = QFileInfo(args.at(1)).fileName();
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(args.at(1)));
    QJsonParseError error;
    const QJsonObject form = QJsonDocument::fromJson(source.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("%1: %2").arg(formFile, error.errorString()));
    const QString formName = form.value(QLatin1String("name")).toString();
    if (formName.isEmpty())
        fail(QStringLiteral("%1: the form has no name").arg(formFile));

    QList<Member> members;
    collect(form.value(QLatin1String("controls")).toArray(), members, formFile);
    QSet<QString> headers{QStringLiteral("\"formcontrols.h\""), QStringLiteral("<array>")};
    for (Member &m : members) {
        headers.insert(m.type.header);
        // Arrays run from 0 without gaps, so a std::array of them is whole.
        for (int i = 0; i < m.indexes.size(); ++i) {
            if (!m.indexes.contains(i))
                fail(QStringLiteral("%1: %2 has no index %3").arg(formFile, m.name).arg(i));
        }
    }
    QStringList includes(headers.begin(), headers.end());
    std::sort(includes.begin(), includes.end(), [](const QString &a, const QString &b) {
        // Our headers first, then Qt's and the standard library's.
        if (a.front() != b.front())
            return a.front() == u'"';
        return a < b;
    });

    QString text;
    QTextStream out(&text);
    out << "// Written by quillora_formheader from " << formFile << "; edit the form, not this file.\n"
        << "#pragma once\n\n";
    for (qsizetype i = 0; i < includes.size(); ++i) {
        // A blank line between our headers and the others.
        if (i > 0 && includes.at(i).front() != includes.at(i - 1).front())
            out << '\n';
        out << "#include " << includes.at(i) << '\n';
    }
    out << "\nnamespace Ui {\n\n"
        << "// The controls of " << formName << ", as its form names them.\n"
        << "struct " << structName(formName) << "\n{\n"
        << "    static inline const QString formPath = QStringLiteral(\"" << args.at(2) << "\");\n\n";
    for (const Member &m : std::as_const(members)) {
        if (m.single)
            out << "    " << m.type.name << " *" << m.name << " = nullptr;\n";
        else
            out << "    std::array<" << m.type.name << " *, " << m.indexes.size() << "> " << m.name << "{};\n";
    }
    out << "\n    // Takes every control from the built window; the first one missing\n"
        << "    // or of another class is the failure.\n"
        << "    Platform::Result<void> setup(const Platform::FormControls &controls)\n    {\n"
        << "        Platform::Result<void> found;\n";
    for (const Member &m : std::as_const(members)) {
        out << "        if (found = controls.find(" << m.name << ", QStringLiteral(\"" << m.name << "\")); !found)\n"
            << "            return found;\n";
    }
    out << "        return found;\n    }\n};\n\n} // namespace Ui\n";
    out.flush();

    // Rewritten only when it changes, so the windows are not rebuilt for
    // an edit that moves a control without renaming it.
    QFile existing(args.at(3));
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text.toUtf8())
        return 0;
    QSaveFile file(args.at(3));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(args.at(3)));
    return 0;
}
