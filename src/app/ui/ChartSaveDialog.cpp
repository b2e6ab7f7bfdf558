/*
 * A form for the path and size of a picture that stays open until the picture is written or the
 * operator cancels. The caller presets path and size, hands in a saver and runs the dialog.
 * accept() checks the file name, calls the saver and closes only on success, after which path()
 * and pictureSize() still give the values used.
 */
#include "ChartSaveDialog.h"

#include "FileDialogs.h"
#include "Messages.h"
#include "chartview/ChartPicture.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
// The texts of this file for the translations (context "qd::ui::ChartSaveDialog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ChartSaveDialog)
};
} // namespace

namespace qd::ui {

ChartSaveDialog::ChartSaveDialog(QWidget *parent)
    : QDialog(parent), m_path(new QLineEdit(this)), m_width(new QSpinBox(this)), m_height(new QSpinBox(this))
{
    setWindowTitle(Tr::tr("保存图片"));
    m_path->setObjectName(QStringLiteral("chartPicturePath"));
    m_path->setMinimumWidth(320);
    m_width->setObjectName(QStringLiteral("chartPictureWidth"));
    m_height->setObjectName(QStringLiteral("chartPictureHeight"));
    // The range must be set before setPictureSize is called: a spin box starts with 0 to 99 and
    // would cut a width of 1200 to 99. Later values are clamped to these limits too, so
    // pictureSize() stays within them.
    for (QSpinBox *box : {m_width, m_height}) {
        box->setRange(chartview::kPictureMinSide, chartview::kPictureMaxSide);
        box->setSuffix(Tr::tr(" 像素"));
    }
    auto *grid = new QGridLayout(this);
    // The buddy makes the label's Alt shortcut, such as Alt+F, move the focus to its field.
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(Tr::tr("文件(&F)"), m_path), 0, 0);
    grid->addWidget(m_path, 0, 1, 1, 2);
    auto *browse = new QPushButton(Tr::tr("浏览…"), this);
    // Keeps Enter in a field from opening the file dialog.
    browse->setAutoDefault(false);
    grid->addWidget(browse, 0, 3);
    grid->addWidget(label(Tr::tr("宽度(&W)"), m_width), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(label(Tr::tr("高度(&H)"), m_height), 2, 0);
    grid->addWidget(m_height, 2, 1);
    auto *hint = new QLabel(Tr::tr("格式由扩展名决定：.png、.svg 或 .pdf"), this);
    grid->addWidget(hint, 3, 0, 1, 4);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(Tr::tr("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr::tr("取消"));
    grid->addWidget(buttons, 4, 0, 1, 4);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChartSaveDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChartSaveDialog::reject);
    connect(browse, &QPushButton::clicked, this, &ChartSaveDialog::browse);
}

void ChartSaveDialog::setPath(const QString &path)
{
    m_path->setText(path);
}

QString ChartSaveDialog::path() const
{
    // Blanks around a typed or pasted name are dropped here, so the format check and the saver see
    // the same path.
    return m_path->text().trimmed();
}

void ChartSaveDialog::setPictureSize(QSize size)
{
    m_width->setValue(size.width());
    m_height->setValue(size.height());
}

QSize ChartSaveDialog::pictureSize() const
{
    return {m_width->value(), m_height->value()};
}

// Only fills in the path line; nothing is written until the dialog is accepted. An empty answer
// means the choice was cancelled, and the typed path stays.
void ChartSaveDialog::browse()
{
    const QString chosen = AskSaveFileName(
        this, {Tr::tr("保存图片"), path(), Tr::tr("PNG 图片 (*.png);;SVG 图形 (*.svg);;PDF 文档 (*.pdf)")},
        QStringLiteral("png"));
    if (!chosen.isEmpty())
        m_path->setText(chosen);
}

void ChartSaveDialog::accept()
{
    // The format follows from the extension, so a name without a known one is turned down before
    // the saver runs.
    if (path().isEmpty() || !chartview::PictureFormatOf(path())) {
        ShowMessage(this, Tr::tr("系统提示"), Tr::tr("请填写以 .png、.svg 或 .pdf 结尾的文件名"), QMessageBox::Warning);
        return;
    }
    QString error;
    // Without a saver the dialog just accepts, and the caller takes path and size from it. When
    // the saver fails, its error text is shown and the return keeps the dialog open for another
    // try.
    if (m_saver && !m_saver(path(), pictureSize(), &error)) {
        ShowMessage(this, Tr::tr("系统提示"), error, QMessageBox::Warning);
        m_path->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace qd::ui
