// Accessibility: a factory of interfaces for the main window and the Hall of Fame rows.
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QVariant>

#include "hall_of_fame/hi_frm.h"

namespace kolpin {

namespace {

class HallRowTexts {
    Q_DECLARE_TR_FUNCTIONS(HallRowTexts)

  public:
    // " 1. Tester              " and "90" read as "1. Tester, 90".
    static QString row(const QString& rank_and_name, const QString& score) {
        return tr("%1, %2").arg(rank_and_name.simplified(), score);
    }
};

// A name label of the Hall of Fame, read with its score as one line.
class HallRow : public QAccessibleWidget {
  public:
    // The score label is found when read: the row may be asked for while the window is built.
    HallRow(QWidget* name_label, Hi_Frm* form, int rank_index)
        : QAccessibleWidget(name_label, QAccessible::StaticText), form_(form), index_(rank_index) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        const auto* name = static_cast<const QLabel*>(widget());
        const QLabel* score = form_->Label1[size_t(10 + index_)];
        return HallRowTexts::row(name->text(), score ? score->text() : QString());
    }

  private:
    Hi_Frm* form_;
    int index_;
};

// The Hall of Fame window: its children are the ten rows and the credits; the score labels
// are read inside their rows.
class HallWindow : public QAccessibleWidget {
  public:
    explicit HallWindow(Hi_Frm* form) : QAccessibleWidget(form, QAccessible::Dialog), form_(form) {}
    int childCount() const override { return 11; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index > 10) {
            return nullptr;
        }
        QWidget* label = form_->Label1[size_t(index < 10 ? index : 20)];
        return label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < 11; ++i) {
            if (child && child->object() == form_->Label1[size_t(i < 10 ? i : 20)]) {
                return i;
            }
        }
        return -1;
    }

  private:
    Hi_Frm* form_;
};

// The main window: its controls, and the game's menu while it is open. Qt leaves a popup
// out of both its parent's children and the application's windows, so a reader walking the
// tree would never meet the menu.
class MainWindow : public QAccessibleWidget {
  public:
    explicit MainWindow(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
    int childCount() const override {
        return QAccessibleWidget::childCount() + (open_menu() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index == own) {
            QMenu* menu = open_menu();
            return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        }
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QMenu* menu = open_menu();
        if (child && menu && child->object() == menu) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    QMenu* open_menu() const {
        auto* menu =
            widget()->findChild<QMenu*>(QStringLiteral("Player_Menu"), Qt::FindDirectChildrenOnly);
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

Hi_Frm* hall_window_of(QObject* object) {
    return object ? dynamic_cast<Hi_Frm*>(object) : nullptr;
}

QAccessibleInterface* kolpin_accessible(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("QWidget") && widget->isWindow() &&
        widget->objectName() == QLatin1String("Main_Form")) {
        return new MainWindow(widget);
    }
    if (class_name == QLatin1String("QDialog")) {
        if (Hi_Frm* form = hall_window_of(object)) {
            return new HallWindow(form);
        }
    }
    if (class_name == QLatin1String("QLabel")) {
        if (Hi_Frm* form = hall_window_of(widget->parentWidget())) {
            // Named before any text is set, so the name tells the row even while it is built.
            for (int i = 0; i < 10; ++i) {
                if (widget->objectName() == QStringLiteral("Label1_%1").arg(i)) {
                    return new HallRow(widget, form, i);
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

void install_accessibility() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(kolpin_accessible);
    }
}

void name_counter(QLabel* counter, const QString& caption) {
    counter->setProperty("counter_name", caption);
    counter->setAccessibleName((caption + QLatin1Char(' ') + counter->text()).trimmed());
}

}  // namespace kolpin
