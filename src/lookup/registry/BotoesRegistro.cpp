#include "lookup/registry/BotoesRegistro.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *BotoesGravarCancelar(QWidget *pPai, QPushButton *&pGravar, QPushButton *&pCancelar,
                                  const QString &pGravarTexto, const QString &pCancelarTexto)
{
    auto *linha = new QHBoxLayout;
    pGravar = new QPushButton(pGravarTexto, pPai);
    pGravar->setObjectName(QStringLiteral("Btn_Gravar"));
    pCancelar = new QPushButton(pCancelarTexto, pPai);
    pCancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    linha->addStretch();
    linha->addWidget(pGravar);
    linha->addWidget(pCancelar);
    return linha;
}
