object Form1: TForm1
  Left = 302
  Top = 108
  Width = 558
  Height = 169
  Caption = 'Сумматор'
  Color = clBtnFace
  Font.Charset = RUSSIAN_CHARSET
  Font.Color = clWindowText
  Font.Height = -16
  Font.Name = 'Times New Roman'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 19
  object Label1: TLabel
    Left = 168
    Top = 24
    Width = 9
    Height = 19
    Caption = '+'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'Times New Roman'
    Font.Style = []
    ParentFont = False
  end
  object Label2: TLabel
    Left = 40
    Top = 0
    Width = 71
    Height = 19
    Caption = 'Слагаемое'
  end
  object Label3: TLabel
    Left = 232
    Top = 0
    Width = 71
    Height = 19
    Caption = 'Слагаемое'
  end
  object Label4: TLabel
    Left = 456
    Top = 0
    Width = 45
    Height = 19
    Caption = 'Сумма'
    FocusControl = Edit3
  end
  object Edit1: TEdit
    Left = 8
    Top = 24
    Width = 153
    Height = 27
    AccessibleName = 'Слагаемое 1'
    TabOrder = 0
  end
  object Edit2: TEdit
    Left = 184
    Top = 24
    Width = 161
    Height = 27
    AccessibleName = 'Слагаемое 2'
    TabOrder = 1
  end
  object Button1: TButton
    Left = 352
    Top = 24
    Width = 49
    Height = 25
    Caption = '='
    TabOrder = 2
    OnClick = Button1Click
  end
  object Edit3: TEdit
    Left = 408
    Top = 24
    Width = 137
    Height = 27
    TabOrder = 3
  end
  object Button2: TButton
    Left = 408
    Top = 72
    Width = 81
    Height = 33
    Caption = 'Выход'
    TabOrder = 4
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 72
    Top = 64
    Width = 81
    Height = 33
    Caption = 'Очистить'
    TabOrder = 5
    OnClick = Button3Click
  end
end
