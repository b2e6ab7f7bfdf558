#include "ChartSaveDialog.h"

#include "ChartPicture.h"
#include "Messages.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace qd::ui {

ChartSaveDialog::ChartSaveDialog(QWidget *parent)
    : QDialog(parent), m_path(new QLineEdit(this)), m_width(new QSpinBox(this)), m_height(new QSpinBox(this))
{
    setWindowTitle(QStringLiteral("保存图片"));
    m_path->setObjectName(QStringLiteral("chartPicturePath"));
    m_path->setMinimumWidth(320);
    m_width->setObjectName(QStringLiteral("chartPictureWidth"));
    m_height->setObjectName(QStringLiteral("chartPictureHeight"));
    for (QSpinBox *box : {m_width, m_height}) {
        box->setRange(kPictureMinSide, kPictureMaxSide);
        box->setSuffix(QStringLiteral(" 像素"));
    }
    auto *grid = new QGridLayout(this);
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QStringLiteral("文件(&F)"), m_path), 0, 0);
    grid->addWidget(m_path, 0, 1, 1, 2);
    auto *browse = new QPushButton(QStringLiteral("浏览…"), this);
    browse->setAutoDefault(false);
    grid->addWidget(browse, 0, 3);
    grid->addWidget(label(QStringLiteral("宽度(&W)"), m_width), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(label(QStringLiteral("高度(&H)"), m_height), 2, 0);
    grid->addWidget(m_height, 2, 1);
    auto *hint = new QLabel(QStringLiteral("格式由扩展名决定：.png、.svg 或 .pdf"), this);
    grid->addWidget(hint, 3, 0, 1, 4);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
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

void ChartSaveDialog::browse()
{
    const QString chosen =
        QFileDialog::getSaveFileName(this, QStringLiteral("保存图片"), path(),
                                     QStringLiteral("PNG 图片 (*.png);;SVG 图形 (*.svg);;PDF 文档 (*.pdf)"));
    if (!chosen.isEmpty())
        m_path->setText(chosen);
}

void ChartSaveDialog::accept()
{
    if (path().isEmpty() || !PictureFormatOf(path())) {
        ShowMessage(this, QStringLiteral("系统提示"), QStringLiteral("请填写以 .png、.svg 或 .pdf 结尾的文件名"),
                    QMessageBox::Warning);
        return;
    }
    QDialog::accept();
}

} // namespace qd::ui
