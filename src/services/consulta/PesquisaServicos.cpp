#include "services/consulta/PesquisaServicos.h"

#include "common/Exceptions.h"
#include "services/consulta/fOtr_PesquisaSimples.h"
#include "ui/PF_Mensagem.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

QString TPesquisaDef::SQL() const
{
    QString sql = Select;
    if (!Condicao.Texto.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + Condicao.Texto;
    if (!Ordem.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + Ordem;
    return sql;
}

std::function<QVariant(const TPesquisaDef &)> &TPesquisaServicos::Executor()
{
    static std::function<QVariant(const TPesquisaDef &)> executor;
    return executor;
}

QVariant TPesquisaServicos::Executar(const TPesquisaDef &pDef)
{
    if (Executor())
        return Executor()(pDef);
    TfOtr_PesquisaSimples dialogo(pDef, QApplication::activeWindow());
    return dialogo.Executar();
}

std::function<QVariant(const QString &, const TLookupCondicao &)> &TPesquisaServicos::PorNome()
{
    static std::function<QVariant(const QString &, const TLookupCondicao &)> f;
    return f;
}

int TPesquisaServicos::ExecutarPorNome(const QString &pNome, const TLookupCondicao &pCondicao)
{
    if (!PorNome())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta não disponível: ") + pNome);
    return PorNome()(pNome, pCondicao).toInt();
}

namespace {

// F5 in the edit runs its lookup.
class TTeclaConsulta : public QObject {
public:
    TTeclaConsulta(QLineEdit *pEdit, std::function<void()> pAbrir) : QObject(pEdit), FAbrir(std::move(pAbrir))
    {
        pEdit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5) {
            FAbrir();
            return true;
        }
        return QObject::eventFilter(pObjeto, pEvento);
    }

private:
    std::function<void()> FAbrir;
};

} // namespace

void TEditConsulta::Ligar(QLineEdit *pEdit, std::function<int()> pConsultar, std::function<void(int)> pEscolhido)
{
    auto abrir = [pEdit, pConsultar = std::move(pConsultar), pEscolhido = std::move(pEscolhido)] {
        try {
            const int codigo = pConsultar();
            if (codigo != 0)
                pEscolhido(codigo);
        } catch (const std::exception &e) {
            TPF_Mensagem::Aviso(QString::fromUtf8(e.what()), pEdit);
        }
    };
    QAction *botao = pEdit->addAction(pEdit->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                      QLineEdit::TrailingPosition);
    botao->setObjectName(pEdit->objectName() + QStringLiteral("_Consulta"));
    QObject::connect(botao, &QAction::triggered, pEdit, abrir);
    new TTeclaConsulta(pEdit, abrir);
}
