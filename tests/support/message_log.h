#pragma once

#include <QObject>

#include <string>
#include <utility>
#include <vector>

namespace mv::test {

// While it lives, every message box of this process is noted and acknowledged.
class MessageLog : public QObject {
public:
    MessageLog();

    // Those since the last call, each as "<kind>\t<text>" like the host's script output.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    std::vector<std::string> lines_;
};

} // namespace mv::test
