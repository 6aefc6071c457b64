#include "ui/layouts/LayoutSistemaDinamico.h"

#include "common/DadosGerais.h"
#include "common/Exceptions.h"
#include "config/SysCfg.h"
#include "config/SysCfgGlobals.h"
#include "config/SysCfgSistema.h"
#include "data/BaseSistemaDinamica.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/IconFont.h"
#include "ui/PF_Interface.h"
#include "ui/PF_Mensagem.h"
#include "ui/layouts/ManipulaLayout.h"
#include "util/PF_Anexo.h"
#include "util/PF_Imagem.h"
#include "util/PF_String.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>

namespace {

using nx::widgets::DBButtonEdit;
using nx::widgets::DBComboBox;
using nx::widgets::DBEdit;
using nx::widgets::DBImage;
using nx::widgets::DBLabel;
using nx::widgets::DBMemo;
using nx::widgets::Label;

constexpr const char *kConfig = "ConfigDinamica";
constexpr const char *kBotaoArquivo = "BotaoArquivoDinamico";

void ligar(QWidget *w, TConfigDinamica *c)
{
    w->setProperty(kConfig, QVariant::fromValue<QObject *>(c));
}

template <class T>
T *criar(QWidget *pHolder, const QString &pNome, TConfigDinamica *c)
{
    auto *w = new T(pHolder);
    w->setObjectName(pNome);
    ligar(w, c);
    w->show();
    return w;
}

template <class T>
void vincular(T *w, TBaseSistemaDinamica *b, const QString &pCampo)
{
    w->setDataSource(b->DtSrc());
    w->setDataField(pCampo);
}

// A holder that lays itself out in its parent keeps its height.
bool alinhado(QWidget *pHolder)
{
    QWidget *pai = pHolder->parentWidget();
    if (auto *s = qobject_cast<QScrollArea *>(pai ? pai->parentWidget() : nullptr); s && s->widget() == pHolder)
        return s->widgetResizable();
    return pai && pai->layout() && pai->layout()->indexOf(pHolder) >= 0;
}

QWidget *formDe(QWidget *pHolder)
{
    return pHolder->window();
}

QString sufixo(const TConfigDinamica &c, bool pGourmet)
{
    if (pGourmet) {
        QString s = c.FUUID;
        for (QChar ch : {QLatin1Char('-'), QLatin1Char('{'), QLatin1Char('}')})
            s.remove(ch);
        return s;
    }
    return TPF_String::SemCaracteresEspeciais(c.FDescricao.trimmed() + c.FUUID.left(5)).remove(QLatin1Char(' '));
}

// "[Sim:S,Não:N]"-like text: the first two and last two characters go;
// then "text:value" pairs separated by commas.
void enumerar(nx::widgets::ComboBox *pCombo, const QString &pEnumerado)
{
    if (pEnumerado.trimmed().isEmpty())
        return;
    QString resto = pEnumerado.mid(2, qMax(0, pEnumerado.size() - 4)) + QLatin1Char(',');
    QStringList textos, valores;
    while (!resto.trimmed().isEmpty() && resto != QLatin1String(",")) {
        const qsizetype virgula = resto.indexOf(QLatin1Char(','));
        const QString parte = resto.left(virgula);
        const qsizetype doisPontos = parte.indexOf(QLatin1Char(':'));
        textos << (doisPontos < 0 ? parte : parte.left(doisPontos));
        valores << (doisPontos < 0 ? QString() : parte.mid(doisPontos + 1));
        resto.remove(0, virgula + 1);
    }
    pCombo->setItems(textos);
    pCombo->setValues(valores);
}

QList<QWidget *> controles(const TConfigDinamica &c)
{
    QList<QWidget *> r;
    for (const QPointer<QWidget> &w : {c.FComponent, c.FComponentB, c.FComponentC, c.FComponentD})
        if (w)
            r << w.data();
    return r;
}

nx::widgets::Button *botaoArquivo(QWidget *pHolder, const QString &pNome, const QString &pCaption,
                                  TConfigDinamica *c, void (*pAcao)(QObject *))
{
    auto *b = criar<nx::widgets::Button>(pHolder, pNome, c);
    b->setText(pCaption);
    b->resize(75, 23);
    b->setToolTip(c->FUUID);
    b->setToolTipDuration(0);
    b->setProperty(kBotaoArquivo, true);
    QObject::connect(b, &QPushButton::clicked, b, [b, pAcao] { pAcao(b); });
    return b;
}

QStringList obrigatorios(const TBaseSistemaDinamica &b)
{
    QStringList r;
    for (const TConfigDinamica *c : b.Config())
        if (!c->FObrigatorio.isNull() && c->FObrigatorio.toInt() != 0)
            for (QWidget *w : controles(*c))
                r << w->objectName();
    r << QStringLiteral("Btn_ConfigAdicional") << QStringLiteral("Btn_NovoAdicional");
    return r;
}

QToolButton *botaoGlifo(QWidget *pHolder, const QString &pNome, uint pGlifo, int pLeft)
{
    auto *b = new QToolButton(pHolder);
    b->setObjectName(pNome);
    b->setText(nx::widgets::IconFont::glyph(pGlifo));
    b->setGeometry(pLeft, pHolder->height() - 22, 21, 21);
    b->setProperty("Tag", -701);
    TPF_Interface::SetupInterface(b);
    b->setFont(nx::widgets::IconFont::font(11));
    b->show();
    return b;
}

void botoesEdicao(QWidget *pHolder, TBaseSistemaDinamica *b, const TLayoutSistemaDinamico::TNotifyEvent &pNovo)
{
    if (!T_ManipulaLayout::ModuloExiste() || !T_ManipulaLayout::ModuloExiste()(QLatin1String(T_ManipulaLayout::kModulo)))
        return;
    QWidget *form = formDe(pHolder);
    auto *editor = pHolder->findChild<T_ManipulaLayout *>(QStringLiteral("Manpl_Layout"), Qt::FindDirectChildrenOnly);
    auto *novo = form->findChild<QToolButton *>(QStringLiteral("Btn_NovoAdicional"));
    if (!novo && pNovo) {
        novo = botaoGlifo(pHolder, QStringLiteral("Btn_NovoAdicional"), 0xF067, pHolder->contentsRect().width() - 22);
        QObject::connect(novo, &QToolButton::clicked, novo, [novo, pNovo] { pNovo(novo); });
        if (!form->findChild<QToolButton *>(QStringLiteral("Btn_ConfigAdicional"))) {
            auto *pena =
                botaoGlifo(pHolder, QStringLiteral("Btn_ConfigAdicional"), 0xF304, pHolder->contentsRect().width() - 44);
            novo->move(novo->x(), pena->y());
            const QStringList lista = obrigatorios(*b);
            if (editor) {
                editor->setListaObrigatorios(lista);
                editor->Resetar();
            } else {
                editor = new T_ManipulaLayout(pHolder, form, lista, T_ManipulaLayout::Identificador(form), false);
                editor->setObjectName(QStringLiteral("Manpl_Layout"));
            }
            QObject::connect(pena, &QToolButton::clicked, editor, [editor, pena] { editor->EditarClick(pena); });
        }
    } else if (novo && pNovo) {
        const QStringList lista = obrigatorios(*b);
        bool abaixo = false;
        for (const TConfigDinamica *c : b->Config())
            abaixo = abaixo || (c->FComponent && c->FComponent->y() > pHolder->height());
        if (abaixo) {
            if (auto *pena = form->findChild<QToolButton *>(QStringLiteral("Btn_ConfigAdicional")))
                pena->move(pHolder->width() - 66, pena->y());
            novo->move(pHolder->width() - 44, novo->y());
        }
        if (editor) {
            editor->setListaObrigatorios(lista);
            editor->Resetar();
        }
    }
}

void montar(QWidget *pHolder, TBaseSistemaDinamica *b, bool pResizeHolder, bool pGourmet,
            const TLayoutSistemaDinamico::TNotifyEvent &pNovo)
{
    int y = 2;
    int campos = 0;
    for (TConfigDinamica *c : b->Config()) {
        const QString s = sufixo(*c, pGourmet);
        auto *rotulo = criar<Label>(pHolder, QStringLiteral("Lbl_") + s, c);
        rotulo->setText(c->FDescricao);
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rotulo->adjustSize();
        rotulo->setGeometry(5, y + 4, rotulo->width(), 23);
        if (c->FTipo > 10)
            throw TExceptionValidacao(QStringLiteral("Tipo de campo não esperado em: TLayoutSistemaDinamico!"));
        c->FLabel = rotulo;
        c->FComponent = c->FComponentB = c->FComponentC = c->FComponentD = nullptr;
        QWidget *primeiro = nullptr;
        switch (c->FTipo) {
        case 4:
        case 5: {
            auto *combo = criar<DBComboBox>(pHolder, QStringLiteral("Cmb_") + s, c);
            if (c->FTipo == 4) {
                combo->setItems({QStringLiteral("Sim"), QStringLiteral("Não")});
                combo->setValues({QStringLiteral("S"), QStringLiteral("N")});
            } else {
                enumerar(combo, c->FEnumerado);
            }
            vincular(combo, b, c->FUUID);
            if (pGourmet)
                combo->setProperty("Tag", c->FTipo == 4 ? 1 : 2);
            primeiro = combo;
            break;
        }
        case 6:
        case 10: {
            auto *memo = criar<DBMemo>(pHolder, QStringLiteral("Mm_") + s, c);
            memo->resize(memo->width(), 100);
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            vincular(memo, b, c->FUUID);
            if (pGourmet && c->FTipo == 6)
                memo->setProperty("Tag", 0);
            primeiro = memo;
            break;
        }
        case 7: {
            auto *edit = criar<DBButtonEdit>(pHolder, QStringLiteral("BtnEd_") + s, c);
            edit->resize(75, 23);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            edit->Button()->OnButtonClick = [](QObject *pSender) { TLayoutSistemaDinamico::LookupClick(pSender); };
            vincular(edit, b, c->FUUID);
            auto *descricao = criar<DBLabel>(pHolder, QStringLiteral("Lbl_Lookup") + s, c);
            descricao->setGeometry(0, y, 100, 23);
            descricao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            descricao->setProperty("Tag", pGourmet ? 1 : 12);
            vincular(descricao, b, c->FUUID_Lookup);
            if (pGourmet)
                edit->setProperty("Tag", 4);
            if (c->FLookupTipo == RelDinTpLkp_Empresa && GSysCfg()) {
                edit->setEnabled(GSysCfg()->Geral()->MultiEmpresa);
                if (const int empresa = GSysCfg()->Geral()->CfgDefault()->EmpresaId; empresa != 0 && b->DtSet()
                    && b->DtSet()->Active() && edit->Field() && edit->Field()->IsNull()) {
                    if (b->DtSet()->State() == nx::db::dsBrowse)
                        b->DtSet()->Edit();
                    edit->Field()->setAsInteger(empresa);
                }
            }
            c->FComponentB = descricao;
            primeiro = edit;
            break;
        }
        case 8:
        case 9: {
            if (c->FTipo == 8) {
                auto *imagem = criar<DBImage>(pHolder, QStringLiteral("Img_") + s, c);
                imagem->resize(200, 200);
                imagem->setScaledContents(true);
                vincular(imagem, b, c->FUUID + QStringLiteral("BITMAP"));
                primeiro = imagem;
            } else {
                auto *nome = criar<DBEdit>(pHolder, QStringLiteral("Ed_") + s, c);
                nome->resize(200, 23);
                nome->setReadOnly(true);
                vincular(nome, b, c->FUUID + QStringLiteral("DESCRICAO"));
                primeiro = nome;
            }
            c->FComponentB = botaoArquivo(pHolder, QStringLiteral("Btn_Anexar") + s, QStringLiteral("Anexar"), c,
                                          &TLayoutSistemaDinamico::AnexarClick);
            c->FComponentC = botaoArquivo(pHolder, QStringLiteral("Btn_Baixar") + s, QStringLiteral("Baixar"), c,
                                          &TLayoutSistemaDinamico::BaixarClick);
            c->FComponentD = botaoArquivo(pHolder, QStringLiteral("Btn_Excluir") + s, QStringLiteral("Excluir"), c,
                                          &TLayoutSistemaDinamico::ExcluirClick);
            c->FVinculo = b->DtSet();
            break;
        }
        default: {
            auto *edit = criar<DBEdit>(pHolder, QStringLiteral("Ed_") + s, c);
            edit->resize(edit->width(), 23);
            edit->setCharCase(nx::widgets::ecUpperCase);
            vincular(edit, b, c->FUUID);
            if (nx::db::Field *f = edit->Field(); f && f->DataType() == nx::db::ftString && f->Size() > 0)
                edit->setMaxLength(f->Size());
            if (pGourmet)
                edit->setProperty("Tag", c->FTipo == 2 ? 0 : (c->FTipo == 3 ? 5 : 1));
            primeiro = edit;
            break;
        }
        }
        c->FComponent = primeiro;
        for (QWidget *w : controles(*c))
            w->move(w->x(), y);
        if (c->FTipo == 6 || c->FTipo == 10)
            y += pGourmet && c->FTipo == 6 ? 72 : 80;
        else if (c->FTipo == 8)
            y += 178;
        y += pGourmet ? 36 : 27;
        ++campos;
        if (!alinhado(pHolder))
            pHolder->resize(pHolder->width(), y + (pGourmet ? 36 : 29));
    }

    // One column after the widest caption.
    int maior = 0;
    for (const TConfigDinamica *c : b->Config())
        if (c->FLabel && c->FLabel->width() > maior)
            maior = c->FLabel->x() + c->FLabel->width();
    const int coluna = maior + 5;
    for (const TConfigDinamica *c : b->Config()) {
        int left = coluna;
        for (QWidget *w : controles(*c)) {
            w->move(left, w->y());
            left += w->width() + 5;
        }
    }

    if (pResizeHolder && alinhado(pHolder)) {
        QWidget *form = formDe(pHolder);
        auto *f = qobject_cast<nx::widgets::Form *>(form);
        if (!f || f->FormStyle() != nx::widgets::fsMDIChild) {
            const int base = form->height() - pHolder->height() + 22;
            if (base < 800)
                form->resize(form->width(), qMin(base + 32 * campos, 800));
        }
    }

    const int largura = pHolder->width();
    for (TConfigDinamica *c : b->Config()) {
        const QList<QWidget *> ws = controles(*c);
        if (ws.isEmpty())
            continue;
        QWidget *primeiro = ws.first();
        const int sobra = largura - primeiro->x() - 5;
        if (c->FLarguraTipo == TOsCmpAdLrg_Pixel) {
            if (ws.size() == 1) {
                primeiro->resize(qMin(sobra, c->FLargura), primeiro->height());
            } else if (ws.size() == 4) {
                const int larguras[] = {200, 75, 75, 75};
                for (int i = 0; i < 4; ++i)
                    ws[i]->resize(larguras[i], ws[i]->height());
            } else if (ws.size() == 2) {
                ws[1]->resize(sobra < c->FLargura ? largura - primeiro->x() - 10 - primeiro->width()
                                                  : c->FLargura - primeiro->width() - 5,
                              ws[1]->height());
            }
        } else {
            const int valor = int(c->FLargura / 100.0 * sobra);
            if (ws.size() == 1)
                primeiro->resize(valor, primeiro->height());
            else
                ws[1]->resize(valor - (primeiro->width() + 5), ws[1]->height());
        }
        for (QWidget *w : ws)
            TPF_Interface::SetupInterface(w);
    }
    if (!pGourmet)
        botoesEdicao(pHolder, b, pNovo);
}

// The definition of the sender of a row action and the control it needs.
TConfigDinamica &definicao(QObject *Sender)
{
    TConfigDinamica *c = TLayoutSistemaDinamico::ConfigDe(Sender);
    if (!c && Sender)
        c = qobject_cast<TConfigDinamica *>(Sender->parent());
    if (!c) {
        if (Sender && !Sender->property(kConfig).isValid())
            throw TExceptionErroInterno(QStringLiteral(
                "TLayoutSistemaDinamico: Owner do componente é inválido. Contate a Nolvex Sistemas."));
        throw TExceptionErroInterno(QStringLiteral("Class TConfigDinamica não localizada!"));
    }
    return *c;
}

void exigirBotao(const QPointer<QWidget> &pControle, const char *pNome)
{
    if (!pControle || !pControle->property(kBotaoArquivo).toBool())
        throw TExceptionErroInterno(QStringLiteral("Componente inválido para campo de Lookup (%1). Contate a Nolvex Sistemas.")
                                        .arg(QLatin1String(pNome)));
}

void editar(nx::db::DataSet *d)
{
    if (d->State() != nx::db::dsEdit && d->State() != nx::db::dsInsert)
        d->Edit();
}

} // namespace

TConfigDinamica *TLayoutSistemaDinamico::ConfigDe(QObject *pControl)
{
    return pControl ? qobject_cast<TConfigDinamica *>(pControl->property(kConfig).value<QObject *>()) : nullptr;
}

std::function<QString(const TConfigDinamica &)> &TLayoutSistemaDinamico::ConsultarLookup()
{
    static std::function<QString(const TConfigDinamica &)> f;
    return f;
}

std::function<QString(const QString &)> &TLayoutSistemaDinamico::PerguntarArquivo()
{
    static std::function<QString(const QString &)> f = [](const QString &pFiltro) {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), pFiltro);
    };
    return f;
}

std::function<QString(const QString &, const QString &)> &TLayoutSistemaDinamico::PerguntarDestino()
{
    static std::function<QString(const QString &, const QString &)> f = [](const QString &pSugestao,
                                                                         const QString &pFiltro) {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), pSugestao, pFiltro);
    };
    return f;
}

void TLayoutSistemaDinamico::MontarLayout(QWidget *pHolder, TBaseSistemaDinamica *pBaseDinamica, bool pResizeHolder,
                                          TNotifyEvent pNovoAdicionalClick)
{
    montar(pHolder, pBaseDinamica, pResizeHolder, false, pNovoAdicionalClick);
}

void TLayoutSistemaDinamico::MontarLayoutGourmet(QWidget *pHolder, TBaseSistemaDinamica *pBaseDinamica,
                                                 bool pResizeHolder)
{
    montar(pHolder, pBaseDinamica, pResizeHolder, true, {});
}

void TLayoutSistemaDinamico::HabilitaCampos(QWidget *pHolder, bool pEnabled)
{
    TPF_Interface::HabilitaCampos(pHolder, pEnabled);
    for (QWidget *w : pHolder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const TConfigDinamica *c = ConfigDe(w);
        if (auto *memo = qobject_cast<DBMemo *>(w); memo && c && c->FTipo == 6) {
            memo->setEnabled(true);
            memo->setReadOnly(!pEnabled);
        } else if (w->property(kBotaoArquivo).toBool()) {
            w->setEnabled(pEnabled);
        }
    }
}

void TLayoutSistemaDinamico::LookupClick(QObject *Sender)
{
    // The lookup button reports the edit it belongs to.
    QObject *origem = Sender;
    if (auto *botao = qobject_cast<nx::widgets::LookupButton *>(Sender))
        origem = botao->parent();
    TConfigDinamica &c = definicao(origem);
    auto *edit = qobject_cast<DBButtonEdit *>(c.FComponent.data());
    if (!edit)
        throw TExceptionErroInterno(
            QStringLiteral("Componente inválido para campo de Lookup (FComponent). Contate a Nolvex Sistemas."));
    if (!ConsultarLookup())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta não disponível para este campo."));
    bool ok = false;
    const int valor = ConsultarLookup()(c).trimmed().toInt(&ok);
    if (!ok || valor == 0)
        return;
    if (nx::db::Field *f = edit->Field()) {
        editar(f->DataSet());
        f->setAsInteger(valor);
    }
    if (QWidget *proximo = edit->nextInFocusChain())
        proximo->setFocus(Qt::TabFocusReason);
}

void TLayoutSistemaDinamico::AnexarClick(QObject *Sender)
{
    TConfigDinamica &c = definicao(Sender);
    exigirBotao(c.FComponentB, "FComponentB");
    const QString arquivo = PerguntarArquivo()(c.FTipo == 8 ? QStringLiteral("Imagens (*.jpg *.jpeg *.png)")
                                                            : QStringLiteral("Anexos (*)"));
    if (arquivo.isEmpty() || !c.FVinculo)
        return;
    nx::db::DataSet *d = c.FVinculo;
    editar(d);
    if (c.FTipo == 8) {
        QString convertida;
        if (QFileInfo(arquivo).suffix().toUpper() != QLatin1String("PNG")) {
            try {
                convertida = TPF_Imagem::ImageenConvert(arquivo, 600, false);
            } catch (const std::exception &e) {
                throw TExceptionValidacao(QStringLiteral("Não foi possível carregar a imagem!\rerro extendido:\r")
                                          + QString::fromUtf8(e.what()));
            }
            if (convertida.isEmpty())
                throw TExceptionValidacao(QStringLiteral("Não foi possível carregar a imagem!\rerro extendido:\r"));
        } else {
            if (TPF_Imagem::LerImagem(arquivo).width() < 600)
                throw TExceptionValidacao(QStringLiteral("São permitidas apenas imagens com largura a partir de 600!"));
            convertida = TPF_Imagem::ImageenConvert(arquivo, 600, false);
        }
        TPF_Imagem::ImageSaveToDB(convertida, d->FieldByName(c.FUUID));
    } else {
        QByteArray conteudo;
        TPF_Anexo::NewFile(arquivo, conteudo);
        d->FieldByName(c.FUUID)->setAsBytes(conteudo);
    }
    d->FieldByName(c.FUUID + QStringLiteral("DESCRICAO"))->setAsString(QFileInfo(arquivo).fileName());
}

void TLayoutSistemaDinamico::BaixarClick(QObject *Sender)
{
    TConfigDinamica &c = definicao(Sender);
    exigirBotao(c.FComponentC, "FComponentC");
    nx::db::DataSet *d = c.FVinculo;
    if (!d || d->IsEmpty() || d->FieldByName(c.FUUID)->IsNull())
        throw nx::Exception(QStringLiteral("Esse pedido não possui Anexo!!"));
    const QString nome = d->FieldByName(c.FUUID + QStringLiteral("DESCRICAO"))->AsString();
    const QString extensao = QFileInfo(nome).suffix().isEmpty() ? QString() : QLatin1Char('.') + QFileInfo(nome).suffix();
    QString destino = PerguntarDestino()(nome, QStringLiteral("Anexo (*%1)").arg(extensao));
    if (destino.isEmpty())
        return;
    if (!extensao.isEmpty() && !destino.contains(extensao))
        destino += extensao;
    if (QFile::exists(destino) && !TPF_Mensagem::Confirmacao(QStringLiteral("Este arquivo já existe! Deseja substituir ?")))
        return;
    QFile f(destino);
    if (!f.open(QIODevice::WriteOnly) || f.write(d->FieldByName(c.FUUID)->AsBytes()) < 0)
        throw nx::Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino));
}

void TLayoutSistemaDinamico::ExcluirClick(QObject *Sender)
{
    TConfigDinamica &c = definicao(Sender);
    exigirBotao(c.FComponentD, "FComponentD");
    nx::db::DataSet *d = c.FVinculo;
    if (!d || d->FieldByName(c.FUUID)->IsNull())
        throw TExceptionValidacao(QStringLiteral("Nenhum anexo/imagem foi encontrado!"));
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Deseja realmente excluir o arquivo/imagem?")))
        return;
    editar(d);
    d->FieldByName(c.FUUID)->Clear();
    d->FieldByName(c.FUUID + QStringLiteral("DESCRICAO"))->setAsString(QString());
    if (c.FTipo == 8)
        d->FieldByName(c.FUUID + QStringLiteral("BITMAP"))->Clear();
}
