// The touch list, its dataset adapter paging through rows, the option
// dialog and the touch combo box and button edit.

#include "ui/DialogosTeste.h"

#include "data/AbsMemDataSet.h"
#include "platform/db/DataSource.h"
#include "ui/touch/AdapterListViewExDataSet.h"
#include "ui/touch/NolvexFMXListView.h"
#include "ui/touch/NolvexTouchComboBox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtTest/QTest>

namespace {

using nx::db::DataSet;

// A row frame: a name and a value.
class FrameLinha : public TFMXFrame {
    Q_OBJECT
public:
    explicit FrameLinha(QWidget *p) : TFMXFrame(p)
    {
        auto *l = new QHBoxLayout(this);
        nome = new QLabel(this);
        nome->setObjectName(QStringLiteral("Lbl_Nome"));
        valor = new QLabel(this);
        valor->setObjectName(QStringLiteral("Lbl_Valor"));
        botao = new TFMXButtonView(this);
        botao->setObjectName(QStringLiteral("Btn_Acao"));
        botao->setFixedWidth(40);
        l->addWidget(nome);
        l->addWidget(valor);
        l->addWidget(botao);
    }
    QLabel *nome, *valor;
    TFMXButtonView *botao;
};

TFrameClass ClasseLinha()
{
    return {"FrameLinha", [](QWidget *p) { return new FrameLinha(p); }};
}

// n rows of NOME (text) and VALOR (number); a memory dataset or a plain one.
std::unique_ptr<DataSet> Dados(int n, bool pMemoria)
{
    std::unique_ptr<DataSet> d = pMemoria ? std::make_unique<TAbsMemDataSet>() : std::make_unique<DataSet>();
    d->FieldDefs().Add(QStringLiteral("NOME"), nx::db::ftString, 40);
    d->FieldDefs().Add(QStringLiteral("VALOR"), nx::db::ftInteger);
    d->CreateDataSet();
    for (int i = 1; i <= n; ++i) {
        d->Append();
        d->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Item %1").arg(i));
        d->FieldByName(QStringLiteral("VALOR"))->setValue(i * 10);
        d->Post();
    }
    d->First();
    return d;
}

void Mouse(QWidget *w, QEvent::Type tipo, QPoint p, Qt::MouseButtons botoes)
{
    QMouseEvent e(tipo, p, w->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botoes,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class ListaTouchTest : public teste::Sessao {
protected:
    void Mostrar(TListAdapter *a)
    {
        lista = new TNolvexFMXListView(&janela);
        lista->SetAdapter(a);
        auto *l = new QVBoxLayout(&janela);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(lista);
        janela.resize(300, 440);
        janela.show();
        QTest::qWait(20);
    }
    QWidget janela;
    TNolvexFMXListView *lista = nullptr;
};

TEST_F(ListaTouchTest, TheAdapterReadsAQueryPageByPageAndKeepsTheCurrentRow)
{
    auto d = Dados(250, false);
    d->setRecNo(5);
    TAdapterListViewExDataSet a(d.get(), ClasseLinha(), {QStringLiteral("NOME"), QStringLiteral("VALOR")},
                                {QStringLiteral("Lbl_Nome"), QStringLiteral("Lbl_Valor")}, 44);
    EXPECT_EQ(a.DataCacheMode(), dcmNone);
    a.SetDataCacheMode(dcmLazyRows);
    EXPECT_EQ(a.Count(), 100);
    EXPECT_FALSE(a.NeedsMoreItems(69));
    EXPECT_TRUE(a.NeedsMoreItems(70));
    a.LoadMoreItems();
    EXPECT_EQ(a.LoadedCount(), 200);
    EXPECT_FALSE(a.EndReached());
    a.LoadMoreItems();
    EXPECT_EQ(a.Count(), 250);
    EXPECT_TRUE(a.EndReached());
    EXPECT_FALSE(a.NeedsMoreItems(249));
    EXPECT_EQ(d->RecNo(), 5) << "reading never moves the current row";

    a.SetPrefetchPercent(120);
    EXPECT_EQ(a.PrefetchPercent(), 99);
    a.SetPageSize(0);
    EXPECT_EQ(a.PageSize(), 1);

    // Through the list: scrolling to the 70th row brings the next page in.
    auto q = Dados(250, false);
    TAdapterListViewExDataSet b(q.get(), ClasseLinha(), {QStringLiteral("NOME"), QStringLiteral("VALOR")},
                                {QStringLiteral("Lbl_Nome"), QStringLiteral("Lbl_Valor")}, 44);
    b.SetDataCacheMode(dcmLazyRows);
    Mostrar(&b);
    EXPECT_EQ(b.LoadedCount(), 100);
    lista->ScrollTo(61 * 44);
    EXPECT_EQ(lista->LastVisibleIndex(), 70);
    QTest::qWait(30);
    EXPECT_EQ(b.LoadedCount(), 200);
    EXPECT_EQ(lista->ItemCount(), 200);
    auto *frame = qobject_cast<FrameLinha *>(b.VisibleFrame(70));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->nome->text(), QStringLiteral("Item 71"));
    EXPECT_EQ(frame->valor->text(), QStringLiteral("710"));
    // A number right-aligns its label; a text leaves it.
    EXPECT_TRUE(frame->valor->alignment() & Qt::AlignRight);
    EXPECT_FALSE(frame->nome->alignment() & Qt::AlignRight);
}

TEST_F(ListaTouchTest, CountingAndWhatChangesReachTheList)
{
    for (bool memoria : {true, false}) {
        auto d = Dados(30, memoria);
        d->setRecNo(3);
        int rolagens = 0;
        d->AfterScroll = [&](DataSet *) { ++rolagens; };
        TAdapterListViewExDataSet a(d.get(), ClasseLinha(), {QStringLiteral("NOME")}, {QStringLiteral("Lbl_Nome")}, 0);
        EXPECT_EQ(a.Count(), 30);
        // A memory dataset is counted without moving; another by its last
        // row and back.
        EXPECT_EQ(rolagens == 0, memoria);
        EXPECT_EQ(d->RecNo(), 3);
        d->AfterScroll = nullptr;

        int avisos = 0;
        QObject::connect(&a, &TListAdapter::dataChanged, [&] { ++avisos; });
        d->Edit();
        d->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Mudou"));
        EXPECT_EQ(avisos, 0) << "held back while editing";
        d->Post();
        EXPECT_GT(avisos, 0);
        avisos = 0;
        a.BeginDataPause();
        d->Append();
        d->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Novo"));
        d->Post();
        a.EndDataPause(false);
        EXPECT_EQ(avisos, 0) << "dropped by EndDataPause(false)";
        EXPECT_EQ(a.Count(), 31);
    }
    EXPECT_EQ(TFrameBindingCache::BuildBindingKey({QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("2|1:A|1:B|"));
    EXPECT_EQ(TFrameBindingCache::BuildBindingKey({QStringLiteral("AB")}), QStringLiteral("1|2:AB|"));
    EXPECT_THROW(TAdapterListViewExDataSet(static_cast<DataSet *>(nullptr), TFrameClass{}, {}, {}, 0), nx::Exception);
}

TEST_F(ListaTouchTest, SelectingARowMovesTheDataSetAndMarksTheRow)
{
    auto d = Dados(8, true);
    TAdapterListViewExDataSet a(d.get(), ClasseLinha(), {QStringLiteral("NOME")}, {QStringLiteral("Lbl_Nome")}, 44);
    Mostrar(&a);
    lista->OnItemClick() = [&](QObject *, int i, QWidget *) {
        if (a.SelectItem(i))
            a.SetSelectedIndex(i);
    };
    QWidget *linha = lista->ItemView(3);
    ASSERT_NE(linha, nullptr);
    const QPoint meio(150, 3 * 44 + 22);
    Mouse(lista, QEvent::MouseButtonPress, meio, Qt::LeftButton);
    Mouse(lista, QEvent::MouseButtonRelease, meio, Qt::NoButton);
    EXPECT_EQ(d->RecNo(), 4);
    EXPECT_EQ(a.SelectedIndex(), 3);
    for (int i = 0; i < 8; ++i) {
        auto *barra = lista->ItemView(i)->findChild<QWidget *>(QStringLiteral("PF_ListViewSelectionBar"));
        EXPECT_EQ(barra->isVisible(), i == 3) << i;
    }
}

TEST_F(ListaTouchTest, TapsWithinTheThresholdClickAndLongerMovesDrag)
{
    auto d = Dados(30, true);
    TAdapterListViewExDataSet a(d.get(), ClasseLinha(), {QStringLiteral("NOME")}, {QStringLiteral("Lbl_Nome")}, 44);
    Mostrar(&a);
    QList<int> cliques;
    lista->OnReliableItemClick() = [&](QObject *, int i, QWidget *) { cliques << i; };
    struct Caso {
        int dy;
        bool clica;
    };
    for (const Caso &c : {Caso{8, true}, Caso{9, false}}) {
        cliques.clear();
        const QPoint p(100, 44 + 10);
        Mouse(lista, QEvent::MouseButtonPress, p, Qt::LeftButton);
        Mouse(lista, QEvent::MouseMove, p + QPoint(0, c.dy), Qt::LeftButton);
        Mouse(lista, QEvent::MouseButtonRelease, p + QPoint(0, c.dy), Qt::NoButton);
        EXPECT_EQ(cliques, c.clica ? QList<int>{1} : QList<int>{}) << c.dy;
        lista->ScrollTo(0);
    }
    lista->SetMouseDragThreshold(-5);
    EXPECT_EQ(lista->MouseDragThreshold(), 0);

    // A tap on a button of the row runs its click, then OnItemClickEx.
    lista->SetMouseDragThreshold(8);
    QStringList ordem;
    auto *frame = lista->ItemView(2)->findChild<FrameLinha *>();
    QObject::connect(frame->botao, &TFMXButtonView::clicked, [&] { ordem << QStringLiteral("botao"); });
    lista->OnItemClickEx = [&](QObject *, int i, QWidget *) { ordem << QStringLiteral("linha %1").arg(i); };
    const QPoint noBotao = frame->botao->rect().center();
    Mouse(frame->botao, QEvent::MouseButtonPress, noBotao, Qt::LeftButton);
    Mouse(frame->botao, QEvent::MouseButtonRelease, noBotao, Qt::NoButton);
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("botao"), QStringLiteral("linha 2")}));

    // A click that frees the button fires nothing more.
    ordem.clear();
    QObject::connect(frame->botao, &TFMXButtonView::clicked, [b = frame->botao] { delete b; });
    Mouse(frame->botao, QEvent::MouseButtonPress, noBotao, Qt::LeftButton);
    Mouse(frame->botao, QEvent::MouseButtonRelease, noBotao, Qt::NoButton);
    EXPECT_EQ(ordem, QStringList{QStringLiteral("botao")});
}

// ---- the option dialog and the combo box

class DialogoGravado : public T_DialogBaseClass {
public:
    void ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar) override
    {
        itens = pItens;
        if (escolha >= 0)
            pOnConfirmar(escolha);
    }
    QStringList itens;
    int escolha = -1;
};

TEST_F(ListaTouchTest, OptionDialogSizesItsCardAndAnswersOnce)
{
    const int tela = QGuiApplication::primaryScreen()->geometry().height();
    for (int n : {0, 5, 40}) {
        int altura = 0;
        bool cancelado = false;
        teste::NoProximoModal([&](QWidget *w) {
            auto *d = qobject_cast<TfOtr_NolvexTouchComboDialogFMX *>(w);
            altura = d->Ll_Content->height();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QStringList itens;
        for (int i = 0; i < n; ++i)
            itens << QStringLiteral("Opção %1").arg(i);
        TPF_NolvexTouchComboDialog(QStringLiteral("Forma")).ShowDialog(itens, nullptr, [&] { cancelado = true; });
        EXPECT_EQ(altura, std::min(68 + 11 + n * 60 + 8, int(0.8 * tela))) << n;
        EXPECT_TRUE(cancelado);
    }

    // Two quick taps: the first one counts.
    int escolhido = -1;
    teste::NoProximoModal([](QWidget *w) {
        auto *d = qobject_cast<TfOtr_NolvexTouchComboDialogFMX *>(w);
        for (int linha : {1, 2}) {
            const QPoint p = d->Vw_Itens->ItemView(linha)->geometry().center();
            Mouse(d->Vw_Itens, QEvent::MouseButtonPress, p, Qt::LeftButton);
            Mouse(d->Vw_Itens, QEvent::MouseButtonRelease, p, Qt::NoButton);
        }
    });
    TPF_NolvexTouchComboDialog(QString()).ShowDialog({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                                     [&](int i) { escolhido = i; }, nullptr);
    EXPECT_EQ(escolhido, 1);

    // No confirm callback: choosing calls nothing (and does not fail).
    teste::NoProximoModal([](QWidget *w) {
        auto *d = qobject_cast<TfOtr_NolvexTouchComboDialogFMX *>(w);
        const QPoint p = d->Vw_Itens->ItemView(0)->geometry().center();
        Mouse(d->Vw_Itens, QEvent::MouseButtonPress, p, Qt::LeftButton);
        Mouse(d->Vw_Itens, QEvent::MouseButtonRelease, p, Qt::NoButton);
    });
    bool cancelou = false;
    TPF_NolvexTouchComboDialog(QString()).ShowDialog({QStringLiteral("A")}, nullptr, [&] { cancelou = true; });
    EXPECT_FALSE(cancelou);
}

TEST_F(ListaTouchTest, ComboItemIndexIsTheValueOfTheItem)
{
    TNolvexTouchComboBox combo;
    int avisos = 0;
    combo.OnTextChanged = [&](QObject *) { ++avisos; };
    combo.Add({10, QStringLiteral("Dinheiro")});
    combo.Add({20, QStringLiteral("Cartão")});
    combo.SetItemIndex(20);
    EXPECT_EQ(combo.TextView()->Text(), QStringLiteral("Cartão"));
    EXPECT_EQ(avisos, 1);
    combo.SetItemIndex(20);
    EXPECT_EQ(avisos, 1);
    combo.SetItemIndex(30);
    EXPECT_EQ(combo.ItemIndex(), 30);
    EXPECT_EQ(combo.TextView()->Text(), QStringLiteral("Cartão"));

    // Arrow keys step by position; the ends change nothing.
    combo.SetItemIndex(20);
    avisos = 0;
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ItemIndex(), 20);
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(combo.ItemIndex(), 10);
    EXPECT_EQ(avisos, 1);
    combo.Clear();
    combo.Add({7, QStringLiteral("Pix")});
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ItemIndex(), 7);
    EXPECT_EQ(avisos, 1) << "picking the first item after Clear raises nothing";

    // "+" without modifiers opens the list; with Shift it does not.
    auto dialogo = std::make_unique<DialogoGravado>();
    DialogoGravado *d = dialogo.get();
    d->escolha = 0;
    combo.SetDialog(std::move(dialogo));
    bool depois = false;
    combo.OnAfterSelect = [&](QObject *) { depois = true; };
    QTest::keyClick(&combo, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_TRUE(d->itens.isEmpty());
    QTest::keyClick(&combo, Qt::Key_Plus);
    EXPECT_EQ(d->itens, QStringList{QStringLiteral("Pix")});
    EXPECT_TRUE(depois);
}

TEST_F(ListaTouchTest, ButtonEditShortcutAndTextArea)
{
    TFMXButtonEdit e;
    e.resize(300, 40);
    int cliques = 0;
    e.OnButtonClick = [&](QObject *) { ++cliques; };
    QTest::keyClick(&e, Qt::Key_F5);
    EXPECT_EQ(cliques, 1);
    QTest::keyClick(&e, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(cliques, 1);
    e.SetButtonEnabled(false);
    QTest::keyClick(&e, Qt::Key_F5);
    e.SetButtonEnabled(true);
    e.SetShortcutKey(0);
    QTest::keyClick(&e, Qt::Key_F5);
    EXPECT_EQ(cliques, 1);

    e.SetButtonWidth(10);
    EXPECT_EQ(e.ButtonWidth(), 24);
    EXPECT_EQ(e.textMargins().right(), 24);
    e.SetButtonVisible(false);
    EXPECT_EQ(e.textMargins().right(), 0);
}

} // namespace

#include "ListaTouchTest.moc"
