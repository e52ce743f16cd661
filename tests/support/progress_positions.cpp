/*
 * Watches the events of the whole application and, once a progress bar is shown, adds its changes
 * of value to one list that all bars share.
 */
#include "support/progress_positions.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>

#include <set>

class ProgressPositions::Follower : public QObject {
public:
    // The application object has to exist before this and outlive it.
    Follower() { QApplication::instance()->installEventFilter(this); }
    ~Follower() override { QApplication::instance()->removeEventFilter(this); }
    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;

    std::vector<int> positions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<QProgressBar*>(watched);
        // A bar that is hidden and shown again is already in the set; a second connection would
        // record its positions twice.
        if (event->type() == QEvent::Show && bar && followed_.insert(bar).second)
            connect(bar, &QProgressBar::valueChanged, this, [this](int position) { positions.push_back(position); });
        return false;
    }

private:
    std::set<const QObject*> followed_;
};

ProgressPositions::ProgressPositions() : follower_(std::make_unique<Follower>()) {}

ProgressPositions::~ProgressPositions() = default;

const std::vector<int>& ProgressPositions::Positions() const { return follower_->positions; }
