#include "ui/dialogs/f_Log.h"

#include "common/Exceptions.h"
#include "ui/ExcecaoAplicacao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// The default text printer: collects the lines and shows them in the print
// preview (or prints them) when closed.
class TImpressoraTextoLogQt : public TImpressoraTextoLog {
public:
    void SetPreview(bool pPreview) override { FPreview = pPreview; }
    void Abrir() override { FLinhas.clear(); }
    void Imp(int pLinha, int pColuna, const QString &pText) override
    {
        while (FLinhas.size() < pLinha)
            FLinhas << QString();
        QString &linha = FLinhas[pLinha - 1];
        linha = linha.leftJustified(pColuna - 1, u' ') + pText;
    }
    void Fechar() override
    {
        QPrinter impressora;
        const auto desenhar = [this](QPrinter *p) {
            QPainter painter(p);
            QFont fonte(QStringLiteral("Monospace"));
            fonte.setStyleHint(QFont::TypeWriter);
            fonte.setPointSize(9);
            painter.setFont(fonte);
            const int altura = painter.fontMetrics().lineSpacing();
            int y = altura;
            for (const QString &linha : std::as_const(FLinhas)) {
                if (y > p->pageLayout().paintRectPixels(p->resolution()).height()) {
                    p->newPage();
                    y = altura;
                }
                painter.drawText(0, y, linha);
                y += altura;
            }
        };
        if (FPreview) {
            QPrintPreviewDialog previa(&impressora);
            QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, desenhar);
            previa.exec();
        } else {
            desenhar(&impressora);
        }
    }

private:
    bool FPreview = false;
    QStringList FLinhas;
};

} // namespace

std::function<QString(QWidget *)> Tf_Log::EscolherArquivo = [](QWidget *pParent) {
    QFileDialog dialogo(pParent, QStringLiteral("Selecione o local aonde sera salvo o log"), QDir::rootPath(),
                        QStringLiteral("Arquivo Log (*.log)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("log"));
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
};

std::function<std::unique_ptr<TImpressoraTextoLog>()> Tf_Log::FabricaImpressora = [] {
    return std::make_unique<TImpressoraTextoLogQt>();
};

Tf_Log::Tf_Log(QWidget *AOwner, const QString &pMensagem) : TModalEscurecer(AOwner)
{
    setObjectName(QStringLiteral("f_Log"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    resize(503, 301);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    Mm_Log = new QPlainTextEdit(this);
    Mm_Log->setObjectName(QStringLiteral("Mm_Log"));
    Mm_Log->setLineWrapMode(QPlainTextEdit::NoWrap);
    Mm_Log->setPlainText(pMensagem);
    coluna->addWidget(Mm_Log, 1);

    auto *rodape = new QWidget(this);
    rodape->setFixedHeight(30);
    auto *linha = new QHBoxLayout(rodape);
    linha->setContentsMargins(2, 2, 2, 2);
    Btn_Salvar = new QPushButton(QStringLiteral("Salvar"), rodape);
    Btn_Salvar->setObjectName(QStringLiteral("Btn_Salvar"));
    Btn_Imprimir = new QPushButton(QStringLiteral("Imprimir"), rodape);
    Btn_Imprimir->setObjectName(QStringLiteral("Btn_Imprimir"));
    Btn_Sair = new QPushButton(QStringLiteral("Sair (ESC)"), rodape);
    Btn_Sair->setObjectName(QStringLiteral("Btn_Sair"));
    for (QPushButton *b : {Btn_Salvar, Btn_Imprimir, Btn_Sair}) {
        b->setAutoDefault(false);
        linha->addWidget(b);
    }
    linha->addStretch(1);
    coluna->addWidget(rodape);

    connect(Btn_Salvar, &QPushButton::clicked, this, &Tf_Log::Btn_SalvarClick);
    connect(Btn_Imprimir, &QPushButton::clicked, this, &Tf_Log::Btn_ImprimirClick);
    connect(Btn_Sair, &QPushButton::clicked, this, &QDialog::close);

    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void Tf_Log::ShowError(QObject *, const std::exception *E, const QString &pMensagem)
{
    ++FNroErros;
    Mm_Log->appendPlainText(QStringLiteral("Data/Hora: ") +
                            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    if (E) {
        Mm_Log->appendPlainText(QStringLiteral("Ocorreu o seguinte erro: ") + TExcecaoAplicacao::ClassName(*E));
        Mm_Log->appendPlainText(TExcecaoAplicacao::Mensagem(*E));
    }
    if (!pMensagem.isEmpty())
        Mm_Log->appendPlainText(pMensagem);
    Mm_Log->appendPlainText(QString(70, u'-'));
}

void Tf_Log::ShowResume(QObject *, const QString &) {}

void Tf_Log::ShowLog(const QString &pLog, QWidget *pParent)
{
    QPointer<Tf_Log> log = new Tf_Log(pParent, pLog);
    log->exec();
    delete log.data();
}

void Tf_Log::Btn_SalvarClick()
{
    const QString arquivo = EscolherArquivo ? EscolherArquivo(this) : QString();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + u' ' +
                                    f.errorString());
    QTextStream(&f) << Mm_Log->toPlainText() << '\n';
}

void Tf_Log::Btn_ImprimirClick()
{
    std::unique_ptr<TImpressoraTextoLog> impressora = FabricaImpressora();
    impressora->SetPreview(true);
    impressora->Abrir();
    const QStringList linhas = Mm_Log->toPlainText().split(u'\n');
    for (int i = 0; i < linhas.size(); ++i)
        impressora->Imp(i + 1, 1, linhas.at(i));
    impressora->Fechar();
}
