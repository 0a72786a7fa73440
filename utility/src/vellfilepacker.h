// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QObject>
#include <QString>

namespace Gearbin {

// Keeps whole files in a database file: one record per file under a text key,
// in a two-column table, the database encrypted when a password is set. Also
// splits a file into two pieces and joins them again.
//
// Missing inputs give False (or do nothing, for the piece methods) before any
// event; errors of the database engine and of file access come back to the
// caller as error results.
class VellFilePacker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StoredID READ storedId WRITE setStoredId)
    Q_PROPERTY(QString LinkedTable READ linkedTable WRITE setLinkedTable)
    Q_PROPERTY(QString LinkedField READ linkedField WRITE setLinkedField)
    Q_PROPERTY(QString FileToBeStored READ fileToBeStored WRITE setFileToBeStored)
    Q_PROPERTY(QString FileToBeReleased READ fileToBeReleased WRITE setFileToBeReleased)
    Q_PROPERTY(QString LinkedDatabase READ linkedDatabase WRITE setLinkedDatabase)
    Q_PROPERTY(QString DatabasePassWord READ databasePassword WRITE setDatabasePassword)

public:
    // The field that holds the files when no other is named.
    static QString defaultField();
    // What the database file records about the language of its texts.
    static QString localeText();
    static QString passwordPrefix();

    explicit VellFilePacker(QObject *parent = nullptr);
    ~VellFilePacker() override;

    QString storedId() const { return m_storedId; }
    void setStoredId(const QString &value) { m_storedId = value; }
    QString linkedTable() const { return m_linkedTable; }
    void setLinkedTable(const QString &value) { m_linkedTable = value; }
    QString linkedField() const { return m_linkedField; }
    void setLinkedField(const QString &value) { m_linkedField = value; }
    QString fileToBeStored() const { return m_fileToBeStored; }
    void setFileToBeStored(const QString &value) { m_fileToBeStored = value; }
    QString fileToBeReleased() const { return m_fileToBeReleased; }
    void setFileToBeReleased(const QString &value) { m_fileToBeReleased = value; }
    QString linkedDatabase() const { return m_linkedDatabase; }
    void setLinkedDatabase(const QString &value) { m_linkedDatabase = value; }
    QString databasePassword() const { return m_databasePassword; }
    void setDatabasePassword(const QString &value) { m_databasePassword = value; }

    // Each gives True or False, or the error of the engine or the file system.
    Q_INVOKABLE Platform::Outcome CreateDatabaseAndTable();
    Q_INVOKABLE Platform::Outcome PackFile();
    Q_INVOKABLE Platform::Outcome ReleaseFile(bool OverWrite = true);
    // Writes Example.txt; a directory it cannot write to is silently left alone.
    Q_INVOKABLE void PrintExample(const QString &OutputDir = QString());
    Q_INVOKABLE Platform::Outcome MergeFile(const QString &FilePath, const QString &Filename001,
                                            const QString &Filename002, const QString &OutputPath = QString(),
                                            const QString &OutputFilename = QString());
    Q_INVOKABLE Platform::Outcome SplitFile(const QString &FilePath, const QString &Filename,
                                            const QString &OutputPath = QString());

Q_SIGNALS:
    void Packing();
    void MergingFiles();
    void SplitingFiles();
    void ReleasingFile();

private:
    void prepareDatabaseUse();
    QByteArray key() const;

    QString m_storedId;
    QString m_linkedTable;
    QString m_linkedField;
    QString m_fileToBeStored;
    QString m_fileToBeReleased;
    QString m_linkedDatabase;
    QString m_databasePassword;
};

} // namespace Gearbin
