-- IPI legal-framework codes (cEnq) of the immunity, suspension and exemption
-- groups, with the article of the IPI regulation (Decreto 7.212/2010) each
-- one rests on. A code already present keeps its id and gets the text
-- below; a new code takes the next id of the sequence. The default row
-- (id 126, code 999) is left as the first seed made it.
-- Not seeded yet, to be entered from the published table: immunity 007,
-- suspension from 119 on, exemption from 316 on and the reduction group
-- (601 on).

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE PROCEDURE GRAVA (CODIGO VARCHAR(3), GRUPO VARCHAR(30), DESCRICAO VARCHAR(500)) AS
  BEGIN
    MERGE INTO CODIGO_ENQUADRAMENTO_IPI T
      USING (SELECT :CODIGO AS CODIGO, DECODE(:GRUPO, 'Imunidade', 0, 'Suspensão', 1, 'Isenção', 2, 'Redução', 3, 'Outros', 4) AS TIPO,
             :DESCRICAO AS DESCRICAO FROM RDB$DATABASE) S
         ON T.CODIGO = S.CODIGO
      WHEN MATCHED THEN UPDATE SET TIPO = S.TIPO, DESCRICAO = S.DESCRICAO
      WHEN NOT MATCHED THEN INSERT (ID, CODIGO, TIPO, DESCRICAO)
        VALUES (NEXT VALUE FOR GEN_CODIGO_ENQUADRAMENTO_IPI_ID, S.CODIGO, S.TIPO, S.DESCRICAO);
  END
BEGIN
  EXECUTE PROCEDURE GRAVA('001', 'Imunidade', 'Livros, jornais, periódicos e o papel destinado à sua impressão - Art. 18 Inciso I do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('002', 'Imunidade', 'Produtos industrializados destinados ao exterior - Art. 18 Inciso II do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('003', 'Imunidade', 'Ouro, definido em lei como ativo financeiro ou instrumento cambial - Art. 18 Inciso III do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('004', 'Imunidade', 'Energia elétrica, derivados de petróleo, combustíveis e minerais do País - Art. 18 Inciso IV do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('005', 'Imunidade', 'Exportação de produtos nacionais - sem saída do território brasileiro - venda para empresa sediada no exterior - atividades de pesquisa ou lavra de jazidas de petróleo e de gás natural - Art. 19 Inciso I do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('006', 'Imunidade', 'Exportação de produtos nacionais - sem saída do território brasileiro - venda para empresa sediada no exterior - contratada por empresa sediada no exterior - atividades de pesquisa ou lavra de jazidas de petróleo e de gás natural - Art. 19 Inciso II do Decreto 7.212/2010');

  EXECUTE PROCEDURE GRAVA('101', 'Suspensão', 'Óleo de menta em bruto, produzido por lavradores - Art. 43 Inciso I do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('102', 'Suspensão', 'Produtos remetidos à exposição em feiras de amostras e promoções semelhantes - Art. 43 Inciso II do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('103', 'Suspensão', 'Produtos remetidos a depósitos fechados ou armazéns-gerais, bem assim aqueles devolvidos ao remetente - Art. 43 Inciso III do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('104', 'Suspensão', 'Produtos industrializados, que com matérias-primas (MP), produtos intermediários (PI) e material de embalagem (ME) importados submetidos a regime aduaneiro especial (drawback - suspensão/isenção), remetidos diretamente a empresas industriais exportadoras - Art. 43 Inciso IV do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('105', 'Suspensão', 'Produtos, destinados à exportação, que saiam do estabelecimento industrial para empresas comerciais exportadoras, com o fim específico de exportação - Art. 43 Inciso V alínea "a" do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('106', 'Suspensão', 'Produtos, destinados à exportação, que saiam do estabelecimento industrial para recintos alfandegados onde se processe o despacho aduaneiro de exportação - Art. 43 Inciso V alínea "b" do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('107', 'Suspensão', 'Produtos, destinados à exportação, que saiam do estabelecimento industrial para outros locais onde se processe o despacho aduaneiro de exportação - Art. 43 Inciso V alínea "c" do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('108', 'Suspensão', 'Matérias-primas (MP), produtos intermediários (PI) e material de embalagem (ME) destinados ao executor de industrialização por encomenda - Art. 43 Inciso VI do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('109', 'Suspensão', 'Produtos industrializados por encomenda remetidos ao estabelecimento de origem - Art. 43 Inciso VII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('110', 'Suspensão', 'Matérias-primas ou produtos intermediários remetidos para emprego em operação industrial realizada pelo remetente fora do estabelecimento - Art. 43 Inciso VIII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('111', 'Suspensão', 'Veículo, aeronave ou embarcação dos Capítulos 87, 88 e 89 da TIPI - Art. 43 Inciso IX do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('112', 'Suspensão', 'Produtos remetidos, para industrialização ou comércio, de um para outro estabelecimento da mesma firma - Art. 43 Inciso X do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('113', 'Suspensão', 'Bens do ativo permanente remetidos a outro estabelecimento da mesma firma, para serem utilizados no processo industrial do recebedor - Art. 43 Inciso XI do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('114', 'Suspensão', 'Bens do ativo permanente remetidos a outro estabelecimento, para serem utilizados no processo industrial de produtos encomendados pelo remetente - Art. 43 Inciso XII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('115', 'Suspensão', 'Partes e peças destinadas ao reparo de produtos com defeito de fabricação, quando a operação for executada gratuitamente, em virtude de garantia - Art. 43 Inciso XIII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('116', 'Suspensão', 'Matérias-primas (MP), produtos intermediários (PI) e material de embalagem (ME) de fabricação nacional, vendidos a estabelecimento industrial, para industrialização de produtos destinados à exportação ou a estabelecimento comercial, para industrialização em outro estabelecimento da mesma firma ou de terceiro, de produto destinado à exportação - Art. 43 Inciso XIV do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('117', 'Suspensão', 'Produtos para emprego ou consumo na industrialização ou elaboração de produto a ser exportado, adquiridos no mercado interno ou importados - Art. 43 Inciso XV do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('118', 'Suspensão', 'Bebidas alcoólicas e demais produtos de produção nacional acondicionados em recipientes de capacidade superior ao limite máximo permitido para venda a varejo - Art. 44 do Decreto 7.212/2010');

  EXECUTE PROCEDURE GRAVA('301', 'Isenção', 'Produtos industrializados por instituições de educação ou de assistência social, quando destinados exclusivamente a uso próprio ou a distribuição gratuita a seus educandos ou assistidos - Art. 54 Inciso I do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('302', 'Isenção', 'Produtos industrializados por estabelecimentos públicos e autárquicos da União, dos Estados, do Distrito Federal e dos Municípios, que não se destinarem a comércio - Art. 54 Inciso II do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('303', 'Isenção', 'Amostras de produtos para distribuição gratuita, de diminuto ou nenhum valor comercial - Art. 54 Inciso III do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('304', 'Isenção', 'Amostras de tecidos sem valor comercial - Art. 54 Inciso IV do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('305', 'Isenção', 'Pés isolados de calçados - Art. 54 Inciso V do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('306', 'Isenção', 'Aeronaves de uso militar e suas partes e peças, vendidas à União - Art. 54 Inciso VI do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('307', 'Isenção', 'Caixões funerários - Art. 54 Inciso VII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('308', 'Isenção', 'Papel destinado à impressão de músicas - Art. 54 Inciso VIII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('309', 'Isenção', 'Panelas e outros artefatos semelhantes, de uso doméstico, de fabricação rústica, de pedra ou barro bruto - Art. 54 Inciso IX do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('310', 'Isenção', 'Chapéus, roupas e proteção, de couro, próprios para tropeiros - Art. 54 Inciso X do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('311', 'Isenção', 'Material bélico, de uso privativo das Forças Armadas, vendido à União - Art. 54 Inciso XI do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('312', 'Isenção', 'Automóvel adquirido diretamente a fabricante nacional, pelas missões diplomáticas e repartições consulares de caráter permanente, ou seus integrantes, bem assim pelas representações internacionais ou regionais de que o Brasil seja membro, e seus funcionários, peritos, técnicos e consultores, de nacionalidade estrangeira, que exerçam funções de caráter permanente - Art. 54 Inciso XII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('313', 'Isenção', 'Veículo de fabricação nacional adquirido por funcionário das missões diplomáticas acreditadas junto ao Governo Brasileiro - Art. 54 Inciso XIII do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('314', 'Isenção', 'Produtos nacionais saídos diretamente para Lojas Francas - Art. 54 Inciso XIV do Decreto 7.212/2010');
  EXECUTE PROCEDURE GRAVA('315', 'Isenção', 'Materiais e equipamentos saídos diretamente para Itaipu - Art. 54 Inciso XV do Decreto 7.212/2010');
END^
SET TERM ; ^
