#pragma once

#include <QObject>
#include <QUrl>

#include <ostream>

class QAbstractItemModel;

namespace mv::host {

// What the user would see, as one tab-separated line for each thing. While it lives, a document that is handed
// to the shell is noted and not opened.
class Transcript final : public QObject {
    Q_OBJECT

public:
    Transcript(std::ostream& out, const QAbstractItemModel& statusReport);
    ~Transcript() override;

    void Write(const QStringList& cells);
    void Flush() { out_.flush(); }

private:
    // Qt finds a URL handler by its name.
    Q_SLOT void NoteDocument(const QUrl& url);

    std::ostream& out_;
};

// With a blank for each tab and line break.
std::string OnOneLine(QString text);

} // namespace mv::host
